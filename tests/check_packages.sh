#!/usr/bin/env bash
# Builds the release files with package/build and checks them as a user
# would: that SHA256SUMS and the folder list the same files and agree,
# lintian on what dpkg-buildpackage made, what each .deb and each Linux
# archive holds and says of the C library, that every shipped executable is
# stripped, that the executable of each .deb passes the autopkgtest's
# script, that every shipped executable passes the whole end-to-end table
# of the tests on its own platform (under qemu-user for ARM, on each
# processor that cmake/platforms.txt names, under wine for Windows), and
# that a copy of the tree at another path builds the same files.
# usage: check_packages.sh SOURCE_DIR
set -euo pipefail
top=$1
packages=$top/build/packages
version=$(sh "$top/scripts/version")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$top/debian/changelog" -STimestamp)}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The rows of cmake/platforms.txt: name triple toolchain deb tarball cpus
# launcher link.
platform_rows() {
  sh "$top/scripts/platform-rows"
}

# Whether an executable, ELF or PE, carries no symbol table.
# usage: is_stripped EXECUTABLE
is_stripped() {
  case $(file -b "$1") in
  *"not stripped"*) return 1 ;;
  ELF*", stripped"*) return 0 ;;
  PE32*) x86_64-w64-mingw32-objdump -t "$1" | grep -q '^no symbols$' ;;
  *) return 1 ;;
  esac
}

# The whole end-to-end table of the tests, and the checks of the
# executable's hardening and resources, against a shipped executable: a
# test build for its platform whose tool under test is that file.
# usage: passes_the_tests LABEL PLATFORM EXECUTABLE
passes_the_tests() {
  local label=$1 platform=$2 executable=$3
  local build=$scratch/tests-$label
  local settings=(-DCMAKE_BUILD_TYPE=Release -DROMSTRETCHER_TESTS=ON -DROMSTRETCHER_WERROR=ON
    -DROMSTRETCHER_REQUIRE_TEST_PROGRAMS=ON "-DROMSTRETCHER_TOOL_UNDER_TEST=$executable"
    "-DROMSTRETCHER_TOOL_EPOCH=$epoch")
  [ "$platform" = native ] || settings+=("-DROMSTRETCHER_CROSS=$platform")
  if ! cmake -S "$top" -B "$build" -G Ninja "${settings[@]}" >"$build.log" 2>&1 ||
    ! cmake --build "$build" >>"$build.log" 2>&1; then
    tail -n 30 "$build.log"
    fail "$label: the test build for $platform"
    return
  fi
  if (cd "$build" && ctest --output-on-failure -j4 >>"$build.log" 2>&1); then
    echo "ok: $label passes the end-to-end table ($(grep -E 'tests passed' "$build.log" | tail -n 1))"
  else
    grep -E '\(Failed\)|tests passed' "$build.log" || true
    cp "$build.log" "$top/build/tests-$label.log"
    fail "$label: the end-to-end table (the whole log is in $top/build/tests-$label.log)"
  fi
}

bash "$top/package/build"

echo "== checksums"
(cd "$packages" && sha256sum -c SHA256SUMS) || fail "sha256sum -c"
listed=$(sed 's/^[0-9a-f]*  //' "$packages/SHA256SUMS" | sort)
present=$(cd "$packages" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | sort)
if [ "$listed" = "$present" ]; then
  echo "ok: SHA256SUMS lists every release file and only those"
else
  diff <(printf '%s\n' "$listed") <(printf '%s\n' "$present") || true
  fail "SHA256SUMS and the folder list other files (< only listed, > only present)"
fi
# README's check of one downloaded file, with GNU's sha256sum and BusyBox's
# (Alpine's), which has no --ignore-missing.
for file in $present; do
  for sha256sum in sha256sum "busybox sha256sum"; do
    # shellcheck disable=SC2086
    (cd "$packages" && grep " $file\$" SHA256SUMS | $sha256sum -c - >/dev/null) ||
      fail "README's checksum command with $sha256sum on $file"
  done
done
grep -q -E '^(g\+\+-mingw-w64-x86-64-posix|emscripten) ' "$packages/romstretcher-$version-toolchains.txt" ||
  fail "the toolchains file names no compiler"
while read -r _ _ _ _ tarball _; do
  [ "$tarball" != - ] || continue
  grep -q "^$tarball: libc6-dev" "$packages/romstretcher-$version-toolchains.txt" ||
    fail "the toolchains file names no C library for $tarball"
done < <(platform_rows)

# The autopkgtest's own script, against an executable on its own platform:
# under qemu-user on each processor of its row (one after the other),
# without -L or QEMU_LD_PREFIX, since a static executable needs no C library
# of the system's.
# usage: widens_image NAME EXECUTABLE LAUNCHER CPUS (as in cmake/platforms.txt)
widens_image() {
  local name=$1 executable=$2 launcher=$3 cpu
  [ "$launcher" != - ] || launcher=""
  [ "$launcher" != wine ] || launcher=$(command -v wine64 || echo /usr/lib/wine/wine64)
  for cpu in ${4//,/ }; do
    [ "$cpu" != - ] || cpu=""
    if env -u QEMU_LD_PREFIX ${cpu:+QEMU_CPU=$cpu} ROMSTRETCHER="$executable" \
      ROMSTRETCHER_LAUNCHER="$launcher" sh "$top/debian/tests/widen-an-image"; then
      echo "ok: the $name executable${cpu:+ on $cpu} widens, refuses and reports as it must"
    else
      fail "$name${cpu:+ on $cpu}: debian/tests/widen-an-image"
    fi
  done
}

# What a shipped executable must be, whatever its package: stripped, for
# the processor its row names (32-bit ARM code for ARMv5TE, which every
# Raspberry Pi runs, never ARMv7), and through the whole table of the tests.
# usage: check_executable LABEL EXECUTABLE PLATFORM
check_executable() {
  local label=$1 executable=$2 platform=$3
  if is_stripped "$executable"; then
    echo "ok: the $label executable is stripped"
  else
    fail "the $label executable is not stripped"
  fi
  if [ "$platform" = armhf ]; then
    local arch
    arch=$(readelf -A "$executable" | sed -n 's/^ *Tag_CPU_arch: //p')
    case $arch in
    v4* | v5* | v6*) echo "ok: the $label executable is ARM code for $arch" ;;
    *) fail "the $label executable is ARM code for $arch, which the ARMv6 boards cannot run" ;;
    esac
  fi
  passes_the_tests "$label" "$platform" "$executable"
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

while read -r platform _ _ architecture _ cpus launcher _; do
  [ "$architecture" != - ] || continue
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
  widens_image "$architecture" "$root/usr/bin/romstretcher" "$launcher" "$cpus"
  check_executable "$architecture .deb" "$root/usr/bin/romstretcher" "$platform"
done < <(platform_rows)

# The archive for each Linux architecture: one folder with a static
# executable, its manual page, README and LICENSE, owned by root, and an
# executable that widens on its own platform.
while read -r platform _ _ _ arch _; do
  [ "$arch" != - ] || continue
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
  check_executable "$arch archive" "$executable" "$platform"
done < <(platform_rows)

zip=$packages/romstretcher-$version-windows-x86_64.zip
echo "== $zip"
unzip -l "$zip"
unzip -q "$zip" -d "$scratch/windows"
folder=$scratch/windows/romstretcher-$version-windows-x86_64
for file in romstretcher.exe README.txt README-full.txt LICENSE.txt romstretcher-manual.txt; do
  [ -f "$folder/$file" ] || fail "$zip lacks $file"
done
grep -q "^romstretcher $version for Windows" "$folder/README.txt" || fail "README.txt is not the Windows text"
# Its hardening, with the release's time in its header, its resources and
# the autopkgtest's cases come with the table of the tests.
check_executable "Windows zip" "$folder/romstretcher.exe" windows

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
