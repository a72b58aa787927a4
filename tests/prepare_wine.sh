#!/bin/sh
# Creates the wine prefix that the Windows runs share and waits until wine
# has finished setting it up, so that no test sees wine's first-run messages.
# usage: prepare_wine.sh WINE PREFIX
set -eu
wine=$1
export WINEPREFIX="$2" WINEDEBUG=-all
"$wine" wineboot --init >/dev/null 2>&1
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
"$server" -w
echo "wine prefix ready in $WINEPREFIX"
