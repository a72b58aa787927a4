#!/bin/sh
# CHANGELOG.md and debian/changelog name the same release at their top, and
# it is the project's version, as is every version that README.md and
# GUIDE.md give in the release files' names: a bump that misses one of them
# fails here.
# usage: check_changelog.sh SOURCE_DIR VERSION
set -eu
top=$1
version=$2
status=0
markdown=$(sed -n 's/^## \([^ ]*\) (\([0-9-]*\))$/\1 \2/p' "$top/CHANGELOG.md" | head -n 1)
debian=$(sed -n '1s/^romstretcher (\([^)]*\)).*/\1/p' "$top/debian/changelog")
debian_date=$(sed -n 's/^ -- .*>  //p' "$top/debian/changelog" | head -n 1)
debian_day=$(date -u -d "$debian_date" +%Y-%m-%d)
if [ "$markdown" = "$version $debian_day" ] && [ "$debian" = "$version" ]; then
  echo "ok: $version of $debian_day at the top of CHANGELOG.md and debian/changelog"
else
  echo "CHANGELOG.md's top: '$markdown'; debian/changelog's: '$debian $debian_day'; the project: $version"
  status=1
fi
# Every x.y.z in the users' documents is a release file's version: each one
# found is listed with its line unless it is the project's.
pattern=$(printf '%s\n' "$version" | sed 's/\./\\./g')
for document in README.md GUIDE.md; do
  others=$(grep -noE '[0-9]+\.[0-9]+\.[0-9]+' "$top/$document" | grep -vE "^[0-9]+:$pattern\$" || true)
  if [ -z "$others" ]; then
    echo "ok: $document gives $version alone"
  else
    echo "$document gives other versions than $version (line:version):"
    printf '%s\n' "$others"
    status=1
  fi
done
exit $status
