#!/bin/sh
# package/run-guest, which boots package/native-under-qemu's guest, run
# from a terminal (a pseudo-terminal of script(1)) with a stand-in for
# qemu-system that sets its terminal to raw mode and reads it, as
# -nographic does: the guest is not stopped for touching the terminal and
# the run ends by itself, well within its limit; and a Ctrl-C typed into
# the terminal stops the guest and the run, which says so.
# usage: check_guest_from_a_terminal.sh SOURCE_DIR
set -eu
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# The stand-in: it boots, waits SECONDS, reads its input and powers off.
cat >"$scratch/qemu" <<'EOF'
#!/bin/sh
echo $$ >"$1"
if [ -t 0 ]; then stty raw -echo; fi
echo "stand-in guest: booting"
sleep "$2"
read -r _ || true
echo "stand-in guest: powered off"
EOF
chmod +x "$scratch/qemu"
limit=20

# usage: from_a_terminal INPUT_COMMAND GUEST_SECONDS
from_a_terminal() {
  start=$(date +%s)
  # script(1) returns the command's status (-e); its input is what the
  # person at the terminal types.
  set +e
  sh -c "$1" | script -qfec "bash '$top/package/run-guest' $limit '$scratch/console.log' \
'$scratch/qemu' '$scratch/guest.pid' $2" /dev/null >"$scratch/screen" 2>&1
  result=$?
  set -e
  took=$(($(date +%s) - start))
  echo "status $result in $took s; the terminal showed:"
  sed 's/^/  | /' "$scratch/screen"
  echo "the console:"
  sed 's/^/  | /' "$scratch/console.log"
}

echo "== a guest that powers off after 2 s"
from_a_terminal : 2
[ "$result" -eq 0 ] || fail "the run ended with status $result, not 0"
[ "$result" -ne 124 ] || fail "the guest was stopped, and its $limit s ran out"
grep -q 'stand-in guest: powered off' "$scratch/console.log" || fail "the guest did not reach its end"

echo "== Ctrl-C typed while the guest runs"
from_a_terminal 'sleep 3; printf "\003"; sleep 2' 30
[ "$result" -eq 130 ] || fail "the run ended with status $result, not 130"
grep -q 'stopped by Ctrl-C: the guest was stopped' "$scratch/screen" || fail "the run did not say it was stopped"
! grep -q 'stand-in guest: powered off' "$scratch/console.log" || fail "the guest ran on to its end"
if kill -0 "$(cat "$scratch/guest.pid")" 2>/dev/null; then
  fail "the guest still runs"
  kill "$(cat "$scratch/guest.pid")"
fi
exit "$status"
