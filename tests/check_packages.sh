#!/usr/bin/env bash
# Builds the release files with package/build and checks them as a user
# would: the checksums, lintian on what dpkg-buildpackage made, what each
# .deb and each Linux archive holds and says of the C library, that the
# executable in each package passes the autopkgtest's script on its own
# platform (under qemu-user for ARM, on the weakest processor of each kind
# of board, under wine for Windows), and that a copy of the tree at another path
# builds the same files.
# usage: check_packages.sh SOURCE_DIR WINE_PREFIX_DIR
set -euo pipefail
top=$1
wine_prefix=$2
packages=$top/build/packages
version=$(sh "$top/scripts/version")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

bash "$top/package/build"

echo "== checksums"
(cd "$packages" && sha256sum -c SHA256SUMS) || fail "sha256sum -c"
for architecture in amd64 arm64 armhf; do
  grep -q " romstretcher_${version}_$architecture.buildinfo\$" "$packages/SHA256SUMS" ||
    fail "SHA256SUMS lacks the $architecture .buildinfo"
done
grep -q -E '^(g\+\+-mingw-w64-x86-64-posix|emscripten) ' "$packages/romstretcher-$version-toolchains.txt" ||
  fail "the toolchains file names no compiler"

# The autopkgtest's own script, against the executable of each package on
# its own platform. The ARM executables run under qemu-user on the weakest
# processor of each kind of board they are for, one after the other: the
# Raspberry Pi 3 and Zero 2 W's Cortex-A53 for arm64, and for 32-bit ARM
# the ARMv6 of the Pi 1 and Zero and the Pi 2's Cortex-A7; without -L or
# QEMU_LD_PREFIX, since a static executable needs no C library of the
# system's.
# usage: widens_image NAME EXECUTABLE [LAUNCHER [CPU...]]
widens_image() {
  local name=$1 executable=$2 launcher=${3:-}
  shift $(($# < 3 ? $# : 3))
  local cpus=("$@") cpu
  [ "${#cpus[@]}" -gt 0 ] || cpus=("")
  for cpu in "${cpus[@]}"; do
    if env -u QEMU_LD_PREFIX ${cpu:+QEMU_CPU=$cpu} ROMSTRETCHER="$executable" \
      ROMSTRETCHER_LAUNCHER="$launcher" sh "$top/debian/tests/widen-an-image"; then
      echo "ok: the $name executable${cpu:+ on $cpu} widens, refuses and reports as it must"
    else
      fail "$name${cpu:+ on $cpu}: debian/tests/widen-an-image"
    fi
  done
}

expected_contents="./
./usr/
./usr/bin/
./usr/bin/romstretcher
./usr/share/
./usr/share/doc/
./usr/share/doc/romstretcher/
./usr/share/doc/romstretcher/changelog.gz
./usr/share/doc/romstretcher/copyright
./usr/share/man/
./usr/share/man/man1/
./usr/share/man/man1/romstretcher.1.gz"

# A static executable names, in Built-Using, the source of the C library
# that it carries: SOURCE (= VERSION) of an installed package that holds a
# libc.a, whatever the release calls that source (glibc natively,
# cross-toolchain-base or cross-toolchain-base-ports for a cross build).
# usage: names_a_c_library BUILT_USING
names_a_c_library() {
  local source version package
  source=$(printf '%s\n' "$1" | sed -n 's/^\([^ ,]*\) (= \([^)]*\)).*/\1/p')
  version=$(printf '%s\n' "$1" | sed -n 's/^\([^ ,]*\) (= \([^)]*\)).*/\2/p')
  [ -n "$source" ] || return 1
  for package in $(dpkg-query -W -f='${source:Package} ${source:Version} ${Package}\n' |
    awk -v s="$source" -v v="$version" '$1 == s && $2 == v { print $3 }'); do
    dpkg -L "$package" | grep -q '/libc\.a$' && return 0
  done
  return 1
}

for architecture in amd64 arm64 armhf; do
  deb=$packages/romstretcher_${version}_$architecture.deb
  built=$top/build/package-work/deb-$architecture
  changes=$built/romstretcher_${version}_$architecture.changes
  echo "== $deb"
  # From the folder itself: lintian garbles a path with letters outside ASCII.
  if report=$(cd "$built" && lintian --fail-on error,warning "$(basename "$changes")" 2>&1); then
    lintian_ok=1
  else
    lintian_ok=0
  fi
  printf '%s\n' "$report" | grep -v -e 'running with root privileges' -e '^$' || true
  [ "$lintian_ok" -eq 1 ] || fail "lintian on $changes"
  cmp "$deb" "$built/$(basename "$deb")" || fail "$deb is not the .deb that dpkg-buildpackage made"
  sha256=$(sha256sum "$deb" | cut -d' ' -f1)
  grep -q "^ $sha256 [0-9]* $(basename "$deb")\$" "$changes" || fail "$changes does not list $deb"
  dpkg-deb -I "$deb" control
  contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^./usr/share/lintian' || true)
  [ "$contents" = "$expected_contents" ] || fail "$deb holds other files"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] || fail "$deb: Architecture"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb: Version"
  built_using=$(dpkg-deb -f "$deb" Built-Using)
  names_a_c_library "$built_using" || fail "$deb: Built-Using ($built_using) names no C library that built it"
  root=$scratch/$architecture
  dpkg-deb -x "$deb" "$root"
  case $architecture in
  amd64) widens_image amd64 "$root/usr/bin/romstretcher" ;;
  arm64) widens_image arm64 "$root/usr/bin/romstretcher" qemu-aarch64 cortex-a53 ;;
  armhf) widens_image armhf "$root/usr/bin/romstretcher" qemu-arm arm1176 cortex-a7 ;;
  esac
done

# The archive for each Linux architecture: one folder with a static
# executable, its manual page, README and LICENSE, owned by root, and an
# executable that widens on its own platform.
for arch in x86_64 i686 aarch64 arm; do
  name=romstretcher-$version-linux-$arch
  archive=$packages/$name.tar.gz
  echo "== $archive"
  grep -q " $name.tar.gz\$" "$packages/SHA256SUMS" || fail "SHA256SUMS lacks $name.tar.gz"
  listing=$(tar -tvzf "$archive") || { fail "$archive is not a gzipped tar"; continue; }
  printf '%s\n' "$listing"
  entries=$(printf '%s\n' "$listing" | awk '{ print $1, $2, $6 }')
  expected="drwxr-xr-x 0/0 $name/
-rw-r--r-- 0/0 $name/LICENSE
-rw-r--r-- 0/0 $name/README.md
-rwxr-xr-x 0/0 $name/romstretcher
-rw-r--r-- 0/0 $name/romstretcher.1"
  [ "$entries" = "$expected" ] || fail "$archive holds other entries, owners or modes"
  tar -C "$scratch" -xzf "$archive"
  executable=$scratch/$name/romstretcher
  description=$(file -b "$executable")
  echo "$description"
  case $description in
  *"statically linked"* | *"static-pie linked"*) echo "ok: the $arch executable is static" ;;
  *) fail "the $arch executable is not static" ;;
  esac
  cmp -s "$scratch/$name/README.md" "$top/README.md" || fail "$archive: README.md"
  case $arch in
  x86_64 | i686) widens_image "$arch archive" "$executable" ;;
  aarch64) widens_image "$arch archive" "$executable" qemu-aarch64 cortex-a53 ;;
  arm) widens_image "$arch archive" "$executable" qemu-arm arm1176 cortex-a7 ;;
  esac
done

zip=$packages/romstretcher-$version-windows-x86_64.zip
echo "== $zip"
unzip -l "$zip"
unzip -q "$zip" -d "$scratch/windows"
folder=$scratch/windows/romstretcher-$version-windows-x86_64
for file in romstretcher.exe README.txt README-full.txt LICENSE.txt romstretcher-manual.txt; do
  [ -f "$folder/$file" ] || fail "$zip lacks $file"
done
grep -q "^romstretcher $version for Windows" "$folder/README.txt" || fail "README.txt is not the Windows text"
# Stripped with SOURCE_DATE_EPOCH, the executable carries the release's time.
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$top/debian/changelog" -STimestamp)}
sh "$(dirname "$0")/check_hardening.sh" pe "$folder/romstretcher.exe" "$epoch" ||
  fail "the zipped executable's hardening"
sh "$(dirname "$0")/check_version_resource.sh" "$folder/romstretcher.exe" "$version" ||
  fail "the zipped executable's version resource"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
sh "$(dirname "$0")/prepare_wine.sh" "$wine" "$wine_prefix"
WINEPREFIX=$wine_prefix XDG_RUNTIME_DIR=$wine_prefix-runtime WINEDEBUG=-all LC_ALL=C.UTF-8 widens_image windows "$folder/romstretcher.exe" "$wine"

if command -v emcc >/dev/null 2>&1; then
  page=$packages/romstretcher-$version.html
  echo "== $page"
  if [ -f "$page" ] && grep -q -F "<title>romstretcher $version</title>" "$page"; then
    echo "ok: the web page is there, $(wc -c <"$page") bytes"
  else
    fail "no web page $page"
  fi
  grep -q -F "romstretcher-$version.html" "$packages/SHA256SUMS" || fail "SHA256SUMS lacks the web page"
fi

echo "== the same files from a copy of the tree at another path"
copy="$scratch/another path/romstretcher"
mkdir -p "$copy"
tar -C "$top" --exclude=./build -cf - . | tar -C "$copy" -xf -
bash "$copy/package/build" >/dev/null
# A .buildinfo says when its build ran, so only it may differ.
released_files() {
  grep -v '\.buildinfo$' "$1/SHA256SUMS"
}
if [ "$(released_files "$packages")" = "$(released_files "$copy/build/packages")" ]; then
  echo "ok: identical release files"
else
  diff <(released_files "$packages") <(released_files "$copy/build/packages")  || true
  fail "a build at another path gives other files"
fi
for buildinfo in "$packages"/*.buildinfo; do
  if diff <(grep -v '^Build-Date:' "$buildinfo") \
    <(grep -v '^Build-Date:' "$copy/build/packages/$(basename "$buildinfo")"); then
    echo "ok: $(basename "$buildinfo") differs only in its Build-Date"
  else
    fail "$(basename "$buildinfo") records another build at another path"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all package checks passed"
