#!/bin/sh
# package/build makes a whole release or none, and stops at once, before it
# builds anything, leaving what an earlier build made:
# - on a machine where a program that one of its files needs is missing
#   (here emcc, for the page), naming every such program with its package;
# - in a tree that is not a clone (the unpacked source archive), or one that
#   lies inside another repository, whose commit it would record, with one
#   sentence.
# Run on copies of the scripts, with a PATH that has everything of this
# machine's but emcc (a package's build root may lack others besides,
# which are named too).
# usage: check_release_is_whole.sh SOURCE_DIR
set -eu
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin"
for directory in /usr/local/bin /usr/bin /bin; do
  for program in "$directory"/*; do
    name=$(basename "$program")
    [ "$name" != emcc ] && [ ! -e "$scratch/bin/$name" ] && ln -s "$program" "$scratch/bin/$name"
  done
done
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A copy of what package/build reads, with an earlier release in it.
# usage: make_tree FOLDER
make_tree() {
  mkdir -p "$1/debian" "$1/build/packages"
  cp -R "$top/package" "$top/scripts" "$1/"
  cp "$top/debian/changelog" "$1/debian/"
  cp "$top/CMakeLists.txt" "$1/"
  echo "an earlier release" >"$1/build/packages/SHA256SUMS"
}

# A repository of FOLDER's files, with one commit.
# usage: commit_all FOLDER
commit_all() {
  git -C "$1" init -q
  git -C "$1" add -A
  git -C "$1" -c user.name=test -c user.email=test@example.org commit -q -m tree
}

# Runs package/build of TREE; it must fail, print OUTPUT, and leave the
# earlier release and build nothing.
# usage: refuses CASE TREE OUTPUT
refuses() {
  status=0
  PATH=$scratch/bin bash "$2/package/build" >"$scratch/output" 2>&1 || status=$?
  cat "$scratch/output"
  [ "$status" -ne 0 ] || fail "$1: package/build ended with status 0"
  grep -qF -- "$3" "$scratch/output" || fail "$1: package/build did not say: $3"
  [ "$(cat "$2/build/packages/SHA256SUMS")" = "an earlier release" ] ||
    fail "$1: package/build removed or replaced an earlier release"
  [ "$#" -lt 4 ] || [ ! -e "$2/build/package-work" ] || fail "$1: package/build began to build"
}

make_tree "$scratch/clone"
commit_all "$scratch/clone"
refuses "without emcc" "$scratch/clone" "emcc is not installed (Debian package emscripten)"

make_tree "$scratch/archive"
refuses "an unpacked source archive" "$scratch/archive" \
  "package/build: no release made: $(cd "$scratch/archive" && pwd -P) is not a clone of the repository" nothing-built
[ "$(wc -l <"$scratch/output")" -eq 1 ] || fail "an unpacked source archive: more than one line"

make_tree "$scratch/another repository/romstretcher"
commit_all "$scratch/another repository"
refuses "inside another repository" "$scratch/another repository/romstretcher" \
  "is not a clone of the repository" nothing-built

[ "$failures" -eq 0 ] && echo "ok: no release without the page, none outside a clone, and the earlier one left alone"
exit "$failures"
