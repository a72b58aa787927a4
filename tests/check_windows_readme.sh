#!/bin/sh
# Holds the commands of the Windows README.txt to what they must be, as a
# person types them: Get-FileHash names the zip that package/build makes,
# every PowerShell line names the program with .\ in front (PowerShell runs
# nothing from the current folder without it), and fc compares bytes (/b),
# not lines of text.
# usage: check_windows_readme.sh SOURCE_DIR
set -u
top=$1
readme=$top/package/windows-readme.txt
status=0
broken() {
  echo "BROKEN: $1"
  status=1
}

# The zip's name as package/build gives it, with the version left as the
# placeholder that README.txt holds.
# shellcheck disable=SC2016 # $version is package/build's word, read as it stands
zip=$(sed -n 's/^ *local name=\(romstretcher-\)\$version\(-windows-[a-z0-9_]*\)$/\1@VERSION@\2.zip/p' "$top/package/build")
[ -n "$zip" ] || broken "package/build names no Windows zip as romstretcher-\$version-windows-..."
hashed=$(sed -n 's/^    Get-FileHash //p' "$readme")
if [ -n "$zip" ] && [ "$hashed" = "$zip" ]; then
  echo "ok: Get-FileHash names $zip"
else
  broken "Get-FileHash names \"$hashed\", not the zip that package/build makes ($zip)"
fi

# The commands under "In PowerShell", up to the next paragraph of prose.
powershell=$(awk '/^In PowerShell/ { inside = 1; next } inside && /^[^ ]/ { inside = 0 } inside && /^    /' "$readme")
[ -n "$powershell" ] || broken "README.txt gives no PowerShell command"
runs=$(printf '%s\n' "$powershell" | grep -v '^    Get-FileHash ' | grep romstretcher)
unprefixed=$(printf '%s\n' "$runs" | grep -vF '    .\romstretcher.exe ')
if [ -n "$unprefixed" ]; then
  broken "a PowerShell line without .\\ in front: $unprefixed"
else
  printf 'ok: PowerShell runs the program as %s\n' "$(printf '%s\n' "$runs" | sed 's/^ *//' | tr '\n' ';')"
fi

compares=$(grep '^    fc ' "$readme")
[ -n "$compares" ] || broken "README.txt gives no fc command"
if printf '%s\n' "$compares" | grep -v '^    fc /b ' | grep -q .; then
  broken "an fc command that compares lines, not bytes: $(printf '%s\n' "$compares" | grep -v '^    fc /b ')"
else
  echo "ok: fc compares bytes: $(printf '%s\n' "$compares" | tr -s ' ')"
fi
exit $status
