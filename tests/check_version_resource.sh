#!/bin/sh
# Fails unless the Windows executable describes itself: the version resource
# that Explorer shows under Properties > Details, with the project's version,
# and the manifest.
# usage: check_version_resource.sh EXECUTABLE VERSION
set -u
exe=$1
version=$2
status=0
# The resource's strings are UTF-16, each key followed by its value.
strings=$(strings -el "$exe") || exit 1
manifest=$(strings "$exe") || exit 1
field() {
  # $1: key, $2: value
  if printf '%s\n' "$strings" | grep -A1 -x -F "$1" | tail -n 1 | grep -q -x -F "$2"; then
    echo "ok: $1 is $2"
  else
    echo "MISSING: $1 $2"
    status=1
  fi
}
field FileDescription "romstretcher: widens a 4 MiB flash image into a 16 MiB one"
field FileVersion "$version"
field ProductVersion "$version"
field ProductName romstretcher
field OriginalFilename romstretcher.exe
field LegalCopyright "Copyright (c) 2026 the romstretcher developers. MIT License."
for setting in 'level="asInvoker"' 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' \
  '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>' \
  "name=\"romstretcher\" version=\"$version.0\""; do
  if printf '%s\n' "$manifest" | grep -q -F "$setting"; then
    echo "ok: manifest has $setting"
  else
    echo "MISSING: manifest $setting"
    status=1
  fi
done
exit $status
