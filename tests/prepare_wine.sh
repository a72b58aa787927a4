#!/bin/sh
# Creates the wine prefix that the Windows runs share and waits until wine
# has finished setting it up, so that no test sees wine's first-run messages;
# then starts the one wine server that every run of the tests shares. With
# "stop", ends that server once the runs are done, and fails if it was not
# the one serving the prefix by then.
# usage: prepare_wine.sh WINE PREFIX [stop]
set -eu
wine=$1
# wine turns paths into Windows names through the locale's character set: a
# prefix under a folder named outside ASCII needs a UTF-8 one.
export WINEPREFIX="$2" WINEDEBUG=-all LC_ALL=C.UTF-8
# wine 10 says on standard error that XDG_RUNTIME_DIR is not set whenever it
# starts its session without one, which a test of the tool's own output
# would take for the tool's: every run of the tests gives it this one.
export XDG_RUNTIME_DIR="$2-runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
# What wine says is kept, and shown if it fails.
log="$2.log"
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
# The process of the prefix's server, if one runs: the wine server whose
# folder wine names after the prefix's device and inode.
server_process() {
  name=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
  for process in /proc/[0-9]*; do
    case $(cat "$process/comm" 2>/dev/null) in wineserver*) ;; *) continue ;; esac
    case $(readlink "$process/cwd" 2>/dev/null) in
    */"$name") echo "${process#/proc/}" && return ;;
    esac
  done
}
# The server that prepare started, which every run shares; none may see
# it go: a run that found none would start its own and could fail at once,
# with nothing printed.
shared_server="$2.server"
if [ "${3:-}" = stop ]; then
  serving=$(server_process)
  "$server" -k 2>/dev/null || true
  echo "wine server of $WINEPREFIX stopped"
  started=$(cat "$shared_server" 2>/dev/null || true)
  if [ -n "$started" ] && [ "$serving" != "$started" ]; then
    at_the_end="no server served the prefix at the end"
    [ -z "$serving" ] || at_the_end="process $serving, started by a run, served the prefix at the end"
    echo "the tests' wine server (process $started) went away while they ran; $at_the_end"
    exit 1
  fi
  exit 0
fi
rm -f "$shared_server"
# wine, as every run of the tests starts it, without address space
# randomization (setarch -R): started with it, about one start in a
# thousand fails, since something else already holds the fixed address of
# Windows' shared user data (tests/support.cpp).
# The server of an earlier run, which may stay for minutes, goes first:
# the wait below would wait for it.
"$server" -k 2>/dev/null || true
if ! setarch -R "$wine" wineboot --init >"$log" 2>&1 || ! "$server" -w >>"$log" 2>&1; then
  cat "$log"
  echo "wine could not set up its prefix in $WINEPREFIX"
  exit 1
fi
# A server that ends by itself, 3 s after its last client, races with a
# program that wine starts meanwhile: that program then ends at once, and
# a console test sees an empty screen, or a run a failed wineboot. One
# server stays for the whole run instead, until the last test stops it, or
# ten minutes after its last client if nothing does.
# Its services start with it here, on the log and no input: started by a
# test's first run instead, they would hold that test's output open for as
# long as the server stays, and the test would wait for its end.
if ! "$server" -p600 >>"$log" 2>&1 || ! setarch -R "$wine" wineboot >>"$log" 2>&1 </dev/null; then
  cat "$log"
  echo "wine could not start the server that the tests share"
  exit 1
fi
server_process >"$shared_server"
echo "wine prefix ready in $WINEPREFIX, its server running (process $(cat "$shared_server"))"
