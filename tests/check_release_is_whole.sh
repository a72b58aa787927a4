#!/bin/sh
# package/build makes a whole release or none: on a machine where a program
# that one of its files needs is missing (here emcc, for the page), it
# stops at once, names every such program with its package, and leaves
# what an earlier build made. Run on a copy of the scripts, with a PATH
# that has everything of this machine's but that program (a package's
# build root may lack others besides, which are named too).
# usage: check_release_is_whole.sh SOURCE_DIR
set -eu
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tree/debian" "$scratch/bin" "$scratch/tree/build/packages"
cp -R "$top/package" "$top/scripts" "$scratch/tree/"
cp "$top/debian/changelog" "$scratch/tree/debian/"
cp "$top/CMakeLists.txt" "$scratch/tree/"
echo "an earlier release" >"$scratch/tree/build/packages/SHA256SUMS"
for directory in /usr/local/bin /usr/bin /bin; do
  for program in "$directory"/*; do
    name=$(basename "$program")
    [ "$name" != emcc ] && [ ! -e "$scratch/bin/$name" ] && ln -s "$program" "$scratch/bin/$name"
  done
done
status=0
PATH=$scratch/bin bash "$scratch/tree/package/build" >"$scratch/output" 2>&1 || status=$?
cat "$scratch/output"
failures=0
[ "$status" -ne 0 ] || { echo "FAIL: package/build ended with status 0 without emcc"; failures=1; }
grep -qF "emcc is not installed (Debian package emscripten)" "$scratch/output" ||
  { echo "FAIL: package/build did not name emcc and its package"; failures=1; }
[ "$(cat "$scratch/tree/build/packages/SHA256SUMS")" = "an earlier release" ] ||
  { echo "FAIL: package/build removed or replaced an earlier release"; failures=1; }
[ "$failures" -eq 0 ] && echo "ok: no release without the page, and the earlier one left alone"
exit "$failures"
