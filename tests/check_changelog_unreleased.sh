#!/bin/sh
# The changelogs' check with changes not released yet: an item under
# "## Unreleased" in CHANGELOG.md and in an UNRELEASED entry of
# debian/changelog, as dch writes it, passes, and the release below is
# still checked; the item in one changelog alone fails, naming both.
# usage: check_changelog_unreleased.sh SOURCE_DIR VERSION MANUAL_PAGE
set -eu
top=$1
version=$2
page=$3
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# A copy of what the check reads, with the item put into the changelogs
# that WHERE names (markdown, debian or both).
# usage: tree_with WHERE
tree_with() {
  tree=$scratch/$1
  mkdir -p "$tree/debian" "$tree/scripts"
  cp "$top/README.md" "$top/GUIDE.md" "$tree/"
  cp "$top/scripts/released-changelog" "$tree/scripts/"
  # The last release's changelogs, whatever the tree holds under Unreleased.
  sh "$top/scripts/released-changelog" --markdown "$top/CHANGELOG.md" >"$scratch/CHANGELOG.md"
  sh "$top/scripts/released-changelog" "$top/debian/changelog" >"$scratch/changelog"
  case $1 in markdown | both)
    awk '/^## / && !done { print "## Unreleased\n\n- A change not released yet.\n"; done = 1 } { print }' \
      "$scratch/CHANGELOG.md" >"$tree/CHANGELOG.md" ;;
  *) cp "$scratch/CHANGELOG.md" "$tree/CHANGELOG.md" ;;
  esac
  case $1 in debian | both)
    { printf 'romstretcher (%s.1) UNRELEASED; urgency=medium\n\n  * A change not released yet.\n\n' "$version"
      printf ' -- romstretcher developers <romstretcher@example.org>  Mon, 04 Jan 2027 00:00:00 +0000\n\n'
      cat "$scratch/changelog"; } >"$tree/debian/changelog" ;;
  *) cp "$scratch/changelog" "$tree/debian/changelog" ;;
  esac
  echo "$tree"
}

if output=$(sh "$here/check_changelog.sh" "$(tree_with both)" "$version" "$page" 2>&1); then
  echo "ok: an item under Unreleased in both changelogs passes"
else
  echo "an item under Unreleased in both changelogs fails:"
  printf '%s\n' "$output"
  status=1
fi
for one in markdown debian; do
  if output=$(sh "$here/check_changelog.sh" "$(tree_with "$one")" "$version" "$page" 2>&1); then
    echo "an item under Unreleased in $one's changelog alone passes"
    status=1
  elif printf '%s\n' "$output" | grep -F 'goes into both' >/dev/null; then
    echo "ok: an item under Unreleased in $one's changelog alone fails, naming both"
  else
    echo "an item under Unreleased in $one's changelog alone fails, but not for that:"
    printf '%s\n' "$output"
    status=1
  fi
done
exit $status
