#!/bin/sh
# CHANGELOG.md and debian/changelog name the same release at their top (or
# under the changes not released yet, which both hold), and it is the
# project's version, as is every version that README.md and
# GUIDE.md give in the release files' names: a bump that misses one of them
# fails here. The two hold the same items, and debian/changelog keeps to
# lintian's line length. The manual page that the build made carries the
# release's date.
# usage: check_changelog.sh SOURCE_DIR VERSION MANUAL_PAGE
set -eu
top=$1
version=$2
page=$3
status=0
# debian/changelog is read by dpkg's own parser, as dpkg-buildpackage
# reads it.
command -v dpkg-parsechangelog >/dev/null 2>&1 || {
  echo "dpkg-parsechangelog is not installed (Debian package dpkg-dev)"
  exit 1
}
changelog=$top/debian/changelog
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Changes not released yet are under "## Unreleased" at CHANGELOG.md's top
# and in an UNRELEASED entry at debian/changelog's (as dch writes it), in
# both or in neither; the release's own checks read the entries below.
markdown_first=$(sed -n 's/^## //p' "$top/CHANGELOG.md" | head -n 1)
debian_first=$(dpkg-parsechangelog -l "$changelog" -S Distribution)
unreleased_version=
if [ "$markdown_first" = Unreleased ] && [ "$debian_first" = UNRELEASED ]; then
  unreleased_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
  if dpkg --compare-versions "$unreleased_version" gt "$version"; then
    echo "ok: changes since $version under Unreleased in CHANGELOG.md and debian/changelog ($unreleased_version)"
  else
    echo "debian/changelog's UNRELEASED entry is $unreleased_version, not past the release $version: dch -i gives the next"
    status=1
  fi
elif [ "$markdown_first" = Unreleased ] || [ "$debian_first" = UNRELEASED ]; then
  echo "CHANGELOG.md's first heading is \"## $markdown_first\" and debian/changelog's top entry is for $debian_first: a change not released yet goes into both, under \"## Unreleased\" and into an UNRELEASED entry (dch)"
  status=1
fi
sh "$top/scripts/released-changelog" "$changelog" >"$scratch/released"
markdown=$(sed -n 's/^## \([^ ]*\) (\([0-9-]*\))$/\1 \2/p' "$top/CHANGELOG.md" | head -n 1)
debian=$(dpkg-parsechangelog -l "$scratch/released" -S Version)
debian_day=$(date -u -d "@$(dpkg-parsechangelog -l "$scratch/released" -S Timestamp)" +%Y-%m-%d)
if [ "$markdown" = "$version $debian_day" ] && [ "$debian" = "$version" ]; then
  echo "ok: $version of $debian_day at the top of CHANGELOG.md and debian/changelog"
else
  echo "CHANGELOG.md's top: '$markdown'; debian/changelog's: '$debian $debian_day'; the project: $version"
  status=1
fi
page_date=$(sed -n 's/^\.TH ROMSTRETCHER 1 \([^ ]*\) .*/\1/p' "$page")
if [ "$page_date" = "$debian_day" ]; then
  echo "ok: the manual page is dated $page_date"
else
  echo "the manual page is dated '$page_date', not the release's $debian_day"
  status=1
fi
# Both hold the same items for every release, in the same order, each
# item's lines joined: an item dropped from, or reworded in, one of them
# fails here. CHANGELOG.md's items are "- " with lines of two spaces after;
# those of debian/changelog's entries, as dpkg-parsechangelog gives them
# (--all -S Changes), "  * " with lines of four.
# usage: items RELEASE_HEADING_PATTERN <CHANGELOG
items() {
  awk -v release="$1" '
    function flush() { if (item != "") print version "\t" item; item = "" }
    $0 ~ release { flush(); version = $0; sub(release, "", version); sub(/[ )].*/, "", version); next }
    /^(- |  \* )/ { flush(); item = $0; sub(/^(- |  \* )/, "", item); next }
    /^ +[^ -]/ && item != "" { line = $0; sub(/^ +/, "", line); item = item " " line; next }
    { flush() }
    END { flush() }'
}
markdown_items=$(items '^## ' <"$top/CHANGELOG.md")
# The UNRELEASED entry's items are Unreleased's.
tab=$(printf '\t')
debian_items=$(dpkg-parsechangelog -l "$changelog" --all -S Changes | items '^romstretcher [(]' |
  if [ -n "$unreleased_version" ]; then sed "s/^$unreleased_version$tab/Unreleased$tab/"; else cat; fi)
if [ "$markdown_items" = "$debian_items" ]; then
  echo "ok: the two changelogs hold the same $(printf '%s\n' "$markdown_items" | wc -l) items"
else
  echo "the changelogs' items differ (< CHANGELOG.md, > debian/changelog):"
  printf '%s\n' "$markdown_items" >"$scratch/items.md"
  printf '%s\n' "$debian_items" | diff "$scratch/items.md" - || true
  status=1
fi
# lintian refuses a line of changes longer than 80 characters (the
# trailer, " -- " and the maintainer, is not held to it).
long=$(awk '!/^ -- / && length($0) > 80 { print FNR ": " length($0) " characters" }' "$changelog")
if [ -z "$long" ]; then
  echo "ok: no line of debian/changelog is longer than 80 characters"
else
  echo "debian/changelog has lines longer than lintian's 80 characters (line: length):"
  printf '%s\n' "$long"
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
