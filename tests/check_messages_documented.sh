#!/bin/sh
# The manual page's DIAGNOSTICS and the message list of the Windows
# README.txt give the tool's messages as widen/messages.h has them: every
# message of the table is a heading of DIAGNOSTICS and no heading is any
# other text, the usage text is there line for line, every heading of
# README.txt's list is one of the messages, every text it quotes in a
# sentence is a message or one of the few of Windows's it names, and every
# message that the package's own test expects is one of the messages. A
# message reworded in the table alone fails here. Without groff it is skipped (77), unless REQUIRED is
# true or CI is set.
# usage: check_messages_documented.sh PRINT_MESSAGES PAGE WINDOWS_README [REQUIRED]
set -u
printer=$1
page=$2
windows_readme=$3
if ! command -v groff >/dev/null 2>&1; then
  echo "groff is not installed (Debian package groff-base)"
  if [ "${4:-false}" = true ] || { [ -n "${CI:-}" ] && [ "${CI:-}" != false ]; }; then
    exit 1
  fi
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
"$printer" >"$scratch/messages" || { echo "$printer failed"; exit 1; }
sed -n 's/^tag://p' "$scratch/messages" | sort >"$scratch/table"
sed -n 's/^usage://p' "$scratch/messages" >"$scratch/usage"
sed -n 's/^windows://p' "$scratch/messages" >"$scratch/windows-table"

# The page as a terminal shows it, plain: DIAGNOSTICS up to the next
# section, its headings (a .TP tag: seven spaces in, its text under it
# further in) and all its lines trimmed.
LC_ALL=C.UTF-8 groff -t -man -Tutf8 -P-cbou <"$page" 2>/dev/null |
  sed -n '/^DIAGNOSTICS$/,/^[A-Z][A-Z ]*$/p' | sed '1d;$d' >"$scratch/diagnostics"
awk 'previous ~ /^       [^ ]/ && /^          / { sub(/^ +/, "", previous); print previous } { previous = $0 }' \
  "$scratch/diagnostics" | sort >"$scratch/headings"
sed 's/^ *//' "$scratch/diagnostics" >"$scratch/trimmed"

if diff "$scratch/table" "$scratch/headings" >"$scratch/diff"; then
  echo "ok: DIAGNOSTICS gives every message of widen/messages.h, and no other"
else
  echo "DIAGNOSTICS and widen/messages.h differ (< only the table, > only the page):"
  cat "$scratch/diff"
  status=1
fi
usage_lines=$(wc -l <"$scratch/usage")
if grep -n -F -x -f "$scratch/usage" "$scratch/trimmed" | cut -d: -f1 | awk -v n="$usage_lines" '
    NR > 1 && $1 == previous + 1 { run += 1 } NR == 1 || $1 != previous + 1 { run = 1 }
    { previous = $1 } run == n { found = 1 } END { exit !found }'; then
  echo "ok: DIAGNOSTICS gives the usage text line for line"
else
  echo "DIAGNOSTICS does not give the usage text of widen/messages.h:"
  cat "$scratch/usage"
  status=1
fi

# README.txt's list: a heading is a line at the margin that an indented
# line follows, between "Messages" and the next underlined title.
sed -n '/^Messages$/,/^Files$/p' "$windows_readme" |
  awk 'previous != "" && previous !~ /^ / && /^    / { print previous } { previous = $0 }' >"$scratch/windows-headings"
[ -s "$scratch/windows-headings" ] || { echo "no message headings in $windows_readme"; status=1; }
while IFS= read -r heading; do
  if grep -q -F -x -- "$heading" "$scratch/windows-table"; then
    echo "ok: README.txt's \"$heading\" is the tool's"
  else
    echo "README.txt lists \"$heading\", which is no message of widen/messages.h"
    status=1
  fi
done <"$scratch/windows-headings"

# A text quoted inside a sentence of README.txt (a capital letter after the
# opening quote, so that a quote mark listed as a character opens none), its
# line breaks taken for spaces, is one of the tool's messages, or the start
# of one up to a word's end, or one of what Windows and its tools show (or
# README.txt's own section titles), which it quotes too. A message reworded
# in the table with its old text left in README.txt fails here.
theirs='Windows protected your PC
More info
Run anyway
Unblock
Enable Win32 long paths
FC: no differences encountered
Messages'
sed -n 's/^console://p' "$scratch/messages" >"$scratch/console-table"
cat "$scratch/windows-table" "$scratch/console-table" >"$scratch/quotable"
tr '\n' ' ' <"$windows_readme" | tr -s ' ' | grep -oE '"[A-Z][^"]{0,80}"' | tr -d '"' | sort -u >"$scratch/quoted"
while IFS= read -r quoted; do
  if printf '%s\n' "$theirs" | grep -F -x -- "$quoted" >/dev/null; then
    echo "ok: README.txt quotes \"$quoted\", which Windows, its tools or its own titles show"
  elif awk -v quoted="$quoted" 'index($0, quoted) == 1 && substr($0, length(quoted) + 1, 1) !~ /[[:alnum:]]/ { found = 1 }
      END { exit !found }' "$scratch/quotable"; then
    echo "ok: README.txt quotes \"$quoted\", the tool's"
  else
    echo "README.txt quotes \"$quoted\", which is no message of widen/messages.h, nor a text of Windows's that it names"
    status=1
  fi
done <"$scratch/quoted"

# The package's own test (debian/tests/widen-an-image) expects messages as
# the tool prints them: each is a message, its NAME any name.
is_message() {
  while IFS= read -r message; do
    case $message in
      *" NAME"*)
        case $1 in "${message%% NAME*} "*"${message#* NAME}") return 0 ;; esac ;;
      *) [ "$1" = "$message" ] && return 0 ;;
    esac
  done <"$scratch/windows-table"
  return 1
}
package_test=$(dirname "$windows_readme")/../debian/tests/widen-an-image
# "$printed" is the test's own variable, matched as text.
# shellcheck disable=SC2016
grep -oE '"\$printed" = "[^"]*"' "$package_test" | sed 's/^"$printed" = "//; s/"$//' >"$scratch/expected"
[ -s "$scratch/expected" ] || { echo "no expected message in $package_test"; status=1; }
while IFS= read -r expected; do
  if is_message "$expected"; then
    echo "ok: debian/tests/widen-an-image expects \"$expected\", the tool's"
  else
    echo "debian/tests/widen-an-image expects \"$expected\", which is no message of widen/messages.h"
    status=1
  fi
done <"$scratch/expected"
exit $status
