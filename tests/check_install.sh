#!/bin/sh
# Installs the build into a fresh prefix and checks where the files land.
# usage: check_install.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
status=0
for file in bin/romstretcher share/man/man1/romstretcher.1; do
  if [ -f "$prefix/$file" ]; then echo "installed $file"; else echo "missing $file"; status=1; fi
done
[ -x "$prefix/bin/romstretcher" ] || { echo "bin/romstretcher is not executable"; status=1; }
# The installed tool is the one that was built and tested.
cmp -s "$prefix/bin/romstretcher" "$build/cli/romstretcher" || { echo "installed binary differs"; status=1; }
exit $status
