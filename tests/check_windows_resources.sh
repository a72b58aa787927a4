#!/bin/sh
# Reads the Windows executable's resources as Windows does, through the
# helper program's calls to FindResourceW and VerQueryValueW under wine, and
# fails unless Windows would start it with its manifest and show its
# version: the manifest under RT_MANIFEST id 1, well-formed XML, with the
# identity's required type, name and version, run as the invoker without UI
# access, long paths asked for where Windows looks for them; the binary file
# and product versions those of the project; and a translation that names a
# block of strings that exists.
# usage: check_windows_resources.sh WINE PREFIX HELPER EXECUTABLE VERSION
set -u
wine=$1
helper=$3
exe=$4
version=$5
export WINEPREFIX="$2" WINEDEBUG=-all LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$2-runtime"
command -v xmllint >/dev/null 2>&1 || { echo "xmllint is not installed (Debian package libxml2-utils)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
# The helper's lines end in CR LF, as a Windows program's text does.
if ! report=$(cd "$scratch" && setarch -R "$wine" "$helper" resources "$exe" manifest.xml); then
  printf '%s\n' "$report"
  echo "MISSING: resources that Windows can read"
  exit 1
fi
report=$(printf '%s\n' "$report" | tr -d '\r')
printf '%s\n' "$report"

is() {
  # $1: what is checked, $2: what was found, $3: what it must be
  if [ "$2" = "$3" ]; then
    echo "ok: $1 is $3"
  else
    echo "MISSING: $1 is \"$2\", not \"$3\""
    status=1
  fi
}
line() {
  printf '%s\n' "$report" | sed -n "s/^$1 //p"
}
is "FILEVERSION" "$(line fileversion)" "$version.0"
is "PRODUCTVERSION" "$(line productversion)" "$version.0"
is "the ProductVersion of the block that the Translation names" "$(line 'translated productversion')" "$version"
# A release build (no debug, prerelease, patched or private flag), for
# 32- and 64-bit Windows NT, an application.
is "FILEFLAGS" "$(line fileflags)" 0x0
is "FILEOS (VOS_NT_WINDOWS32)" "$(line fileos)" 0x40004
is "FILETYPE (VFT_APP)" "$(line filetype)" 0x1

manifest=$scratch/manifest.xml
if xmllint --noout "$manifest"; then
  echo "ok: the manifest is well-formed XML"
else
  echo "MISSING: a well-formed manifest"
  exit 1
fi
# The manifest's elements by their names, whatever namespace each is in.
path() {
  printf '/*[local-name()="assembly"]'
  for name; do printf '/*[local-name()="%s"]' "$name"; done
}
query() {
  xmllint --xpath "string($1)" "$manifest" 2>/dev/null
}
# What Windows's loader takes only as it stands: the root in the asm.v1
# namespace, manifestVersion 1.0, an identity for this processor, and each
# setting in the namespace where Windows looks for it.
is "the root element's namespace" "$(query 'namespace-uri(/*)')" urn:schemas-microsoft-com:asm.v1
is "the root element" "$(query 'local-name(/*)')" assembly
is "manifestVersion" "$(query "$(path)/@manifestVersion")" 1.0
# The identity's type, name and version are the attributes that
# Microsoft's manifest reference marks required: type win32, and a version
# of four parts.
is "assemblyIdentity's type" "$(query "$(path assemblyIdentity)/@type")" win32
is "assemblyIdentity's name" "$(query "$(path assemblyIdentity)/@name")" romstretcher
is "assemblyIdentity's version" "$(query "$(path assemblyIdentity)/@version")" "$version.0"
is "assemblyIdentity's processorArchitecture" "$(query "$(path assemblyIdentity)/@processorArchitecture")" amd64
is "assemblyIdentity's namespace" "$(query "namespace-uri($(path assemblyIdentity))")" urn:schemas-microsoft-com:asm.v1
is "trustInfo's namespace" "$(query "namespace-uri($(path trustInfo))")" urn:schemas-microsoft-com:asm.v3
is "compatibility's namespace" "$(query "namespace-uri($(path compatibility))")" urn:schemas-microsoft-com:compatibility.v1
is "windowsSettings's namespace" "$(query "namespace-uri($(path application windowsSettings))")" urn:schemas-microsoft-com:asm.v3
is "longPathAware's namespace" "$(query "namespace-uri($(path application windowsSettings longPathAware))")" http://schemas.microsoft.com/SMI/2016/WindowsSettings
level=$(path trustInfo security requestedPrivileges requestedExecutionLevel)
is "requestedExecutionLevel's level" "$(query "$level/@level")" asInvoker
is "requestedExecutionLevel's uiAccess" "$(query "$level/@uiAccess")" false
is "application/windowsSettings/longPathAware" "$(query "$(path application windowsSettings longPathAware)")" true
exit $status
