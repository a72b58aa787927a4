#!/bin/sh
# Fails on any warning groff gives for the manual page as a terminal shows
# it (UTF-8); skipped without groff.
# The page is read from standard input so that groff's warnings are about
# the page, not about the bytes of the folder it lies in.
# usage: check_manual.sh PAGE
command -v groff >/dev/null 2>&1 || { echo "groff is not installed"; exit 77; }
for preprocess in -t ""; do
  # shellcheck disable=SC2086
  warnings=$(groff $preprocess -man -Tutf8 -ww -z <"$1" 2>&1) || { printf '%s\n' "$warnings"; exit 1; }
  if [ -n "$warnings" ]; then
    printf '%s\n' "$warnings"
    exit 1
  fi
done
echo "no warnings"
