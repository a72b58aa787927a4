#!/bin/sh
# Builds the tree as the README's plain build does, with a compiler whose
# linker refuses every option of GNU ld's own (as Apple's does), and widens a
# dump with the result. Every such option must then be one that the build
# checked before using it, and with -static-pie refused, as a C library
# without its start file refuses it, the tool must still be static.
# usage: check_plain_build.sh SOURCE_DIR CXX_COMPILER CMAKE
set -eu
source_dir=$1
compiler=$2
cmake=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

refused="$work/refused"
: >"$refused"
cat >"$work/c++" <<WRAPPER
#!/bin/sh
refuse() {
  echo "\$1" >>'$refused'
  echo "ld: unknown option: \$1" >&2
  exit 1
}
linking=yes
for arg in "\$@"; do
  case \$arg in -c|-E|-S|-M|-MM) linking=no ;; esac
done
if [ \$linking = yes ]; then
  for arg in "\$@"; do
    if [ "\${to_linker:-}" = yes ]; then
      to_linker=no
      linker_option=\$arg
    else
      case \$arg in
        -Xlinker) to_linker=yes; continue ;;
        -Wl,*) linker_option=\${arg#-Wl,} ;;
        -static-pie|-z) refuse "\$arg" ;;
        *) continue ;;
      esac
    fi
    case \$linker_option in
      # CMake itself asks this of the linkers that it knows to write link
      # dependencies (GNU ld 2.41 and later, as behind this wrapper on
      # Debian 13); it is none of the project's, and a linker that CMake
      # does not know never gets it.
      --dependency-file=*) ;;
      --*|-z*) refuse "\$linker_option" ;;
    esac
  done
fi
exec '$compiler' "\$@"
WRAPPER
chmod +x "$work/c++"

# A plain build takes no flags from the caller; dpkg-buildpackage, which
# runs these tests for the .deb files, exports GNU ld options in LDFLAGS.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)}
if ! CXX="$work/c++" "$cmake" -S "$source_dir" -B "$work/build" >"$work/log" 2>&1 ||
   ! "$cmake" --build "$work/build" --parallel "$jobs" >>"$work/log" 2>&1; then
  tail -n 30 "$work/log"
  echo "the plain build failed"
  exit 1
fi
# A wrapper that refused nothing proves nothing.
if [ ! -s "$refused" ]; then
  echo "the wrapper was asked for no GNU ld option; it is not in the way"
  exit 1
fi
echo "options refused and done without: $(sort -u "$refused" | tr '\n' ' ')"
# Refused -static-pie, as a C library without rcrt1.o refuses it (32-bit
# ARM), the build falls back to a plain static link, not to a dynamic one.
if readelf -lW "$work/build/cli/romstretcher" | grep -q '^ *INTERP ' ||
  readelf -dW "$work/build/cli/romstretcher" | grep -q '(NEEDED)'; then
  echo "without static-pie the plain build's tool is dynamic, not static"
  exit 1
fi
echo "without static-pie the plain build's tool is static"

# The shell form of the patterned dump (tests/README.md, "The patterned dump"):
# each 512-byte block its number in 511 digits and a line break.
cd "$work"
i=0
while [ $i -lt 8192 ]; do printf '%0511d\n' $i; i=$((i + 1)); done >board.bin
"$work/build/cli/romstretcher" board.bin
head -c 4128768 board.bin >expected
head -c 12582912 /dev/zero >>expected
tail -c 65536 board.bin >>expected
if ! cmp board_128.bin expected; then
  echo "the plain build's tool wrote another image"
  exit 1
fi
echo "the plain build's tool widened a dump"
