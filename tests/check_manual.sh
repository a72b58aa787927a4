#!/bin/sh
# Fails on any warning groff gives for the manual page as a terminal shows
# it (UTF-8); skipped without groff.
# The page is read from standard input so that groff's warnings are about
# the page, not about the bytes of the folder it lies in.
# groff runs the preprocessors that the page's first line asks for ('\" t
# for tbl; man-db's letters e, g, p, r and t), as man(1) does when it
# formats the page: a page that declares its tables is never formatted
# without tbl.
# Without groff it is skipped (77), unless REQUIRED is true or CI is set:
# then a missing groff fails, so that the test command never passes without
# this check.
# usage: check_manual.sh PAGE [REQUIRED]
if ! command -v groff >/dev/null 2>&1; then
  echo "groff is not installed (Debian package groff-base)"
  if [ "${2:-false}" = true ] || { [ -n "${CI:-}" ] && [ "${CI:-}" != false ]; }; then
    exit 1
  fi
  exit 77
fi
[ -r "$1" ] || { echo "cannot read the page $1"; exit 1; }
preprocessors=$(sed -n "1s/^'\\\\\" *\\([a-z]*\\).*/\\1/p" "$1")
options=""
for letter in $(printf '%s\n' "$preprocessors" | sed 's/./& /g'); do
  case $letter in
  t) options="$options -t" ;;
  e) options="$options -e" ;;
  p) options="$options -p" ;;
  r) options="$options -R" ;;
  g) options="$options -G" ;;
  *) echo "$1 asks for a preprocessor that groff cannot run: $letter"; exit 1 ;;
  esac
done
# shellcheck disable=SC2086
warnings=$(groff $options -man -Tutf8 -ww -z <"$1" 2>&1) || { printf '%s\n' "$warnings"; exit 1; }
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"
  exit 1
fi
echo "no warnings with groff$options"
