#!/bin/sh
# Fails when the built executable has lost a hardening property.
# usage: check_hardening.sh elf EXECUTABLE OBJECT
#        check_hardening.sh pe EXECUTABLE [EPOCH]
# OBJECT is an object file or archive compiled by the executable's toolchain:
# the executable must be for the machine and ABI that the toolchain targets,
# whatever processor this is. A PE header carries no link time: it holds
# 1970, or EPOCH for an executable stripped with SOURCE_DATE_EPOCH=EPOCH, as
# the release files are.
set -u
kind=$1
file=$2
status=0
has() {
  # $1: what is checked, $2: an extended regular expression, $3: the text
  if printf '%s\n' "$3" | grep -Eq "$2"; then
    echo "ok: $1"
  else
    echo "MISSING: $1"
    status=1
  fi
}

case $kind in
elf)
  reference=$(readelf -hW "$3") || exit 1
  machine=$(printf '%s\n' "$reference" | sed -n 's/^ *Machine: *//p' | head -n 1)
  [ -n "$machine" ] || { echo "no ELF machine in $3"; exit 1; }
  header=$(readelf -hW "$file") || exit 1
  dynamic=$(readelf -dW "$file") || exit 1
  segments=$(readelf -lW "$file") || exit 1
  has "machine $machine" "Machine: +$machine\$" "$header"
  has "position-independent (ELF type DYN)" 'Type: +DYN ' "$header"
  has "PIE flag" '\(FLAGS_1\).*Flags:.* PIE' "$dynamic"
  has "immediate binding (BIND_NOW)" '\(FLAGS\).*BIND_NOW' "$dynamic"
  has "read-only relocations (GNU_RELRO)" '^ *GNU_RELRO ' "$segments"
  has "non-executable stack (GNU_STACK without E)" '^ *GNU_STACK( +[^ ]+){5} +RW +' "$segments"
  if printf '%s\n' "$reference" | grep -q 'Flags:.*hard-float ABI'; then
    has "hard-float ABI" 'Flags:.*hard-float ABI' "$header"
  fi
  ;;
pe)
  objdump=$(command -v x86_64-w64-mingw32-objdump || command -v objdump) || exit 1
  headers=$(TZ=UTC "$objdump" -p "$file") || exit 1
  has "ASLR (DYNAMIC_BASE)" '^[[:space:]]+DYNAMIC_BASE' "$headers"
  has "64-bit ASLR (HIGH_ENTROPY_VA)" '^[[:space:]]+HIGH_ENTROPY_VA' "$headers"
  has "DEP (NX_COMPAT)" '^[[:space:]]+NX_COMPAT' "$headers"
  stamp=$(TZ=UTC date -d "@${3:-0}" '+%a %b %e %H:%M:%S %Y')
  has "no link time in the header ($stamp)" "^Time/Date[[:space:]]+$stamp\$" "$headers"
  ;;
*)
  echo "unknown kind $kind"
  exit 2
  ;;
esac
exit $status
