#!/usr/bin/env bash
# Builds the release files with package/build and checks them as a user
# would: the checksums, lintian, what each .deb holds, that the executable in
# each package widens an image byte for byte on its own platform (under
# qemu-user for ARM, under wine for Windows), and that a copy of the tree at
# another path builds the same files.
# usage: check_packages.sh SOURCE_DIR WINE_PREFIX_DIR
set -euo pipefail
top=$1
wine_prefix=$2
packages=$top/build/packages
version=$(sed -n 's/^project(romstretcher VERSION \([0-9][0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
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

# A source whose every 512-byte block is different, so that a block copied
# to the wrong place shows, and the image the tool must make from it.
source=$scratch/board.bin
for ((block = 0; block < 8192; block++)); do printf '%0511d\n' "$block"; done >"$source"
expected=$scratch/expected.bin
{
  head -c $((0x3F0000)) "$source"
  head -c $((0xC00000)) /dev/zero
  tail -c +$((0x3F0000 + 1)) "$source" | head -c $((0x10000))
} >"$expected"

# usage: widens_image NAME LAUNCHER... EXECUTABLE
widens_image() {
  local name=$1
  shift
  local dir=$scratch/run-$name
  mkdir "$dir"
  cp "$source" "$dir/board.bin"
  local printed
  printed=$(cd "$dir" && "$@" board.bin) || { fail "$name: the tool failed: $printed"; return; }
  [ -z "$printed" ] || fail "$name: the tool printed: $printed"
  if cmp -s "$dir/board_128.bin" "$expected"; then
    echo "ok: $name widens an image byte for byte"
  else
    fail "$name: the image differs from the layout"
  fi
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

for architecture in amd64 arm64 armhf; do
  deb=$packages/romstretcher_${version}_$architecture.deb
  echo "== $deb"
  if report=$(lintian --fail-on error,warning "$deb" 2>&1); then lintian_ok=1; else lintian_ok=0; fi
  printf '%s\n' "$report" | grep -v -e 'running with root privileges' -e '^$' || true
  [ "$lintian_ok" -eq 1 ] || fail "lintian on $deb"
  dpkg-deb -c "$deb"
  contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^./usr/share/lintian' || true)
  [ "$contents" = "$expected_contents" ] || fail "$deb holds other files"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] || fail "$deb: Architecture"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb: Version"
  root=$scratch/$architecture
  dpkg-deb -x "$deb" "$root"
  case $architecture in
  amd64) widens_image amd64 "$root/usr/bin/romstretcher" ;;
  arm64) widens_image arm64 qemu-aarch64 "$root/usr/bin/romstretcher" ;;
  armhf) widens_image armhf qemu-arm -L /usr/arm-linux-gnueabihf "$root/usr/bin/romstretcher" ;;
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
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct)}
sh "$(dirname "$0")/check_hardening.sh" pe "$folder/romstretcher.exe" "$epoch" ||
  fail "the zipped executable's hardening"
sh "$(dirname "$0")/check_version_resource.sh" "$folder/romstretcher.exe" "$version" ||
  fail "the zipped executable's version resource"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
sh "$(dirname "$0")/prepare_wine.sh" "$wine" "$wine_prefix"
WINEPREFIX=$wine_prefix WINEDEBUG=-all widens_image windows "$wine" "$folder/romstretcher.exe"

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
if cmp "$packages/SHA256SUMS" "$copy/build/packages/SHA256SUMS"; then
  echo "ok: identical SHA256SUMS"
else
  diff "$packages/SHA256SUMS" "$copy/build/packages/SHA256SUMS" || true
  fail "a build at another path gives other files"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all package checks passed"
