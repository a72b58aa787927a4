#!/bin/sh
# Fails when the built executable has lost a hardening property.
# usage: check_hardening.sh elf EXECUTABLE OBJECT LINK [START_FILE]
#        check_hardening.sh pe EXECUTABLE [EPOCH]
#        check_hardening.sh probe ARCHIVE [fortify] [hardening=HARDENING]
# OBJECT is an object file or archive compiled by the executable's toolchain:
# the executable must be for the machine and ABI that the toolchain targets,
# whatever processor this is. LINK is how it was linked: static-pie, static
# (at a fixed address, where the C library has no static-pie support) or
# dynamic. START_FILE, where the compiler marks code for CET, is the C
# library's start file for that link: the executable must carry the mark
# exactly where that file does (DESIGN.md, "CET"). A PE header carries no
# link time: it holds 1970, or EPOCH for an executable stripped with
# SOURCE_DATE_EPOCH=EPOCH, as the release files are; and it imports only
# DLLs that Windows holds.
# What the compiler's options put into code is read from ARCHIVE, a probe
# compiled with the tool's flags (DESIGN.md, "What the compiler delivers"),
# one object for each option: a char array guarded by any stack protector,
# an int array that only -fstack-protector-strong guards, a copy of a size
# known only when running that _FORTIFY_SOURCE turns into a checked call,
# and one into a buffer of a size known only when running that only level 3
# checks (with fortify), a 64 KiB frame compiled with and without
# -fstack-clash-protection, and the CET note of -fcf-protection. HARDENING
# is the hardening column of the platform's row of cmake/platforms.txt:
# with stack-clash the option must change the frame's code, without it it
# must not; with cet the note must be there, without it it must not.
# Without HARDENING neither is checked. OBJDUMP names a GNU objdump that reads the archive's processor
# (objdump by default).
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
  case $4 in
  static-pie | dynamic)
    has "position-independent (ELF type DYN)" 'Type: +DYN ' "$header"
    has "PIE flag" '\(FLAGS_1\).*Flags:.* PIE' "$dynamic"
    has "immediate binding (BIND_NOW)" '\(FLAGS\).*BIND_NOW' "$dynamic"
    ;;
  static)
    has "static at a fixed address (ELF type EXEC)" 'Type: +EXEC ' "$header"
    ;;
  *)
    echo "unknown link $4"
    exit 2
    ;;
  esac
  if [ "$4" != dynamic ]; then
    if printf '%s\n' "$segments" | grep -q '^ *INTERP ' || printf '%s\n' "$dynamic" | grep -q '(NEEDED)'; then
      echo "MISSING: static (no program interpreter, no shared library)"
      status=1
    else
      echo "ok: static (no program interpreter, no shared library)"
    fi
  fi
  has "read-only relocations (GNU_RELRO)" '^ *GNU_RELRO ' "$segments"
  has "non-executable stack (GNU_STACK without E)" '^ *GNU_STACK( +[^ ]+){5} +RW +' "$segments"
  if printf '%s\n' "$reference" | grep -q 'Flags:.*hard-float ABI'; then
    has "hard-float ABI" 'Flags:.*hard-float ABI' "$header"
  fi
  if [ -n "${5:-}" ]; then
    if readelf -nW "$5" | grep -q 'x86 feature: IBT, SHSTK'; then
      has "CET (IBT and SHSTK property), as the C library's $(basename "$5") has it" \
        'x86 feature: IBT, SHSTK' "$(readelf -nW "$file")"
    elif readelf -nW "$file" | grep -q 'x86 feature:.*IBT'; then
      echo "MISSING: no CET property claimed where the C library's $(basename "$5") has none"
      status=1
    else
      echo "ok: no CET property (IBT, SHSTK), since the C library's $(basename "$5") has none"
    fi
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
  # It needs no DLL beside it, as README promises: every import is a DLL
  # that Windows itself holds, never the compiler's runtime
  # (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll).
  imports=$(printf '%s\n' "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ -n "$imports" ] || { echo "MISSING: an import list"; status=1; }
  for dll in $imports; do
    case $(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]') in
    kernel32.dll | user32.dll | msvcrt.dll) echo "ok: imports $dll, which Windows holds" ;;
    *)
      echo "MISSING: no DLL beside it, but it imports $dll"
      status=1
      ;;
    esac
  done
  ;;
probe)
  symbols=$(readelf -sW "$file") || exit 1
  # The symbols that the archive's member SOURCE.o calls but does not define.
  undefined_in() {
    printf '%s\n' "$symbols" | awk -v member="($1.cpp.o)" '
      /^File: / { inside = index($0, member) > 0 }
      inside && $7 == "UND" { print $8 }'
  }
  # 32-bit x86 position-independent code calls a local alias of it.
  protector='^__stack_chk_fail(_local)?$'
  has "stack protector (a call to __stack_chk_fail for a char array)" "$protector" \
    "$(undefined_in stack_protector_and_fortify)"
  has "-fstack-protector-strong (a call to __stack_chk_fail for an int array)" "$protector" \
    "$(undefined_in stack_protector_strong)"
  case " $* " in *" fortify "*)
    has "_FORTIFY_SOURCE (a checked __memcpy_chk call)" '^__memcpy_chk$' "$(undefined_in stack_protector_and_fortify)"
    has "_FORTIFY_SOURCE=3 (a checked copy into a buffer of run-time size)" '^__memcpy_chk$' \
      "$(undefined_in fortify_level_3)"
    ;;
  esac
  hardening=""
  for word in "$@"; do
    case $word in hardening=*) hardening=",${word#hardening=}," ;; esac
  done
  case $hardening in
  "") ;;
  *,cet,*)
    has "CET (IBT and SHSTK property)" 'x86 feature: IBT, SHSTK' "$(readelf -nW "$file")"
    ;;
  *)
    if readelf -nW "$file" | grep -q 'x86 feature:.*IBT'; then
      echo "CHANGED: the probe is marked for CET (IBT): this compiler marks code, so its row of cmake/platforms.txt says cet"
      status=1
    else
      echo "ok: no CET property, as the platform's row says of this compiler"
    fi
    ;;
  esac
  # The instructions of a function, without their addresses and the names
  # in the disassembler's notes, which differ between the two copies.
  code_of() {
    "${OBJDUMP:-objdump}" -d --disassemble="$1" "$file" |
      sed -n 's/^ *[0-9a-f]*:[[:space:]]*//p' | sed 's/<[^>]*>//g'
  }
  if [ -n "$hardening" ]; then
    protected=$(code_of hardening_probe_large_frame) || exit 1
    unprotected=$(code_of hardening_probe_large_frame_unprotected) || exit 1
    if [ -z "$protected" ] || [ -z "$unprotected" ]; then
      echo "no code of the 64 KiB frame in $file"
      exit 1
    fi
  fi
  case $hardening in
  "") ;;
  *,stack-clash,*)
    if [ "$protected" != "$unprotected" ]; then
      echo "ok: -fstack-clash-protection (the 64 KiB frame's code changed by the option)"
    else
      printf '%s\n' "$protected"
      echo "MISSING: -fstack-clash-protection (the 64 KiB frame's code is that of one built without it)"
      status=1
    fi
    ;;
  *)
    if [ "$protected" = "$unprotected" ]; then
      echo "ok: no stack clash probes, as the platform's row says of this compiler"
    else
      printf '%s\n' "$protected"
      echo "CHANGED: -fstack-clash-protection changes the 64 KiB frame's code: this compiler probes, so its row of cmake/platforms.txt says stack-clash"
      status=1
    fi
    ;;
  esac
  ;;
*)
  echo "unknown kind $kind"
  exit 2
  ;;
esac
exit $status
