#!/bin/sh
# Runs scripts/install-packages against stand-ins for dpkg-query, id, sudo
# and apt-get, on a PATH that holds nothing else but the few programs the
# script uses, and checks what it asks of them: nothing where everything is
# installed, the package lists updated before anything is installed, the
# status "install ok installed" read exactly, a package on hold taken as
# installed, sudo only for a user who is not root, advice that works on a
# machine with empty package lists, the reason where sudo is missing or
# refuses the user, nothing installed where it would remove a package the
# machine has, and a test list that names once the package of every
# program that the tests look up.
# usage: check_install_packages.sh SOURCE_DIR
set -u
top=$1
script=$top/scripts/install-packages
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The stand-ins log each call to $scratch/calls. dpkg-query knows the
# packages listed in $scratch/installed as installed, those in
# $scratch/held as installed and on hold, those in
# $scratch/not-installed as known but not installed, and no others.
bin=$scratch/bin
mkdir -p "$bin"
for program in bash env grep cat sed fold sh awk dirname; do
  ln -s "$(command -v "$program")" "$bin/$program"
done
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
for package; do :; done
if [ -f "$STUB_DIR/held" ] && grep -qxF -- "$package" "$STUB_DIR/held"; then
  printf 'hold ok installed'
elif grep -qxF -- "$package" "$STUB_DIR/installed"; then
  printf 'install ok installed'
elif grep -qxF -- "$package" "$STUB_DIR/not-installed"; then
  printf 'unknown ok not-installed'
else
  echo "dpkg-query: no packages found matching $package" >&2
  exit 1
fi
EOF
cat >"$bin/id" <<'EOF'
#!/bin/sh
if [ "$1" = -un ]; then echo bob; else echo "$STUB_UID"; fi
EOF
cat >"$bin/sudo" <<'EOF'
#!/bin/sh
if [ -n "${STUB_NOT_IN_SUDOERS:-}" ]; then
  echo "sudo $*" >>"$STUB_DIR/calls"
  echo "Sorry, user bob may not run sudo on this machine." >&2
  exit 1
fi
if [ "$1" = -v ]; then
  echo "sudo -v" >>"$STUB_DIR/calls"
  exit 0
fi
echo "sudo" >>"$STUB_DIR/calls"
exec "$@"
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$STUB_DIR/calls"
case " $* " in *" -s "*) [ -z "${STUB_REMOVES:-}" ] || echo "Remv $STUB_REMOVES [1.0]" ;; esac
EOF
chmod +x "$bin/dpkg-query" "$bin/id" "$bin/sudo" "$bin/apt-get"

# Runs the script with LIST (build or test) as user UID, with or without
# sudo; its output goes to $scratch/output, the calls to $scratch/calls.
# usage: run_script LIST UID sudo|no-sudo
run_script() {
  : >"$scratch/calls"
  if [ "$3" = sudo ]; then
    [ -e "$bin/sudo" ] || mv "$scratch/sudo" "$bin/sudo"
  else
    [ ! -e "$bin/sudo" ] || mv "$bin/sudo" "$scratch/sudo"
  fi
  STUB_DIR=$scratch STUB_UID=$2 PATH=$bin "$bin/bash" "$script" "$1" >"$scratch/output" 2>&1
}

# The packages that a run with nothing installed asks apt-get for.
# usage: full_list build|test
full_list() {
  : >"$scratch/installed"
  : >"$scratch/not-installed"
  run_script "$1" 0 no-sudo
  grep -v -e ' -s install ' "$scratch/calls" | sed -n 's/^apt-get .* install -y --no-install-recommends //p' | tr ' ' '\n'
}

build_list=$(full_list build)
test_list=$(full_list test)
[ -n "$build_list" ] || fail "build asks for no package when nothing is installed"
for package in $build_list; do
  printf '%s\n' "$test_list" | grep -qxF -- "$package" || fail "test lacks $package, which build installs"
done
# The quick start's plain configure: CMake, its default generator and a C++ compiler.
for package in cmake make g++; do
  printf '%s\n' "$build_list" | grep -qxF -- "$package" || fail "build lacks $package"
done
# Every program that a test looks up, by the package that its test names,
# every one that a check script, the page's tests or the release's build
# and check say is missing in the words "(Debian package NAME)", and the
# launchers that the platforms' rows name. package/native-under-qemu is a
# release manager's step as root, which no test runs: what it needs is
# its own to name.
needed=$(sed -n 's/.*FIND_PROGRAM_OR_SKIP([^,]*, *"[^"]*", *"\([^"]*\)").*/\1/p' "$top"/tests/*.cpp | sort -u)
[ -n "$needed" ] || fail "no program looked up in tests/*.cpp"
named=$(find "$top/package" -maxdepth 1 -type f ! -name native-under-qemu -exec cat {} + |
  cat "$top"/tests/*.sh "$top"/tests/web/*.cjs - |
  sed -n 's/.*(Debian package \([a-z0-9.+-]*\)).*/\1/p')
needs=$(sed -n 's/^need [^ ]* \([a-z0-9.+-]*\)$/\1/p' "$top/package/build" "$top/package/check")
[ -n "$needs" ] || fail "package/build needs nothing by name"
# What builds each platform's executable, and what runs it here: qemu-user's
# programs, wine.
launchers=$(sh "$top/scripts/platform-rows" launcher compiler | while read -r launcher compiler; do
  echo "$compiler"
  case $launcher in qemu-*) echo qemu-user ;; wine) echo wine64 ;; esac
done)
printf '%s\n' "$launchers" | grep -qx qemu-user || fail "no platform is run under qemu-user"
needed=$(printf '%s\n' "$needed" "$named" "$needs" "$launchers" | sort -u)
for package in $needed; do
  printf '%s\n' "$test_list" | grep -qxF -- "$package" || fail "test lacks $package, which a test needs"
done

# The source package's build runs the native tests (dh_auto_test): its
# Build-Depends hold the package of every program that those tests look up,
# groff's for the manual check and git's for the release's, for a clean
# build root to run them all.
# The console window tests run in the Windows tree alone.
native_needed=$(for file in "$top"/tests/*_test.cpp; do
  [ "$(basename "$file")" = console_window_test.cpp ] || cat "$file"
done | sed -n 's/.*FIND_PROGRAM_OR_SKIP([^,]*, *"[^"]*", *"\([^"]*\)").*/\1/p' | sort -u)
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$top/debian/control")
for package in $native_needed groff-base libgtest-dev git; do
  printf '%s\n' "$build_depends" | grep -qE "[ ,]$package( |,|\$)" ||
    fail "debian/control's Build-Depends lacks $package, which the build's tests need"
done

# Each package is asked for once.
repeated=$(printf '%s\n' "$test_list" | sort | uniq -d)
[ -z "$repeated" ] || fail "the test list names more than once: $repeated"

# Everything installed: nothing is run, nothing is asked.
printf '%s\n' "$test_list" >"$scratch/installed"
: >"$scratch/not-installed"
run_script test 1000 sudo || fail "with everything installed the script fails: $(cat "$scratch/output")"
[ ! -s "$scratch/calls" ] || fail "with everything installed the script calls: $(cat "$scratch/calls")"

# A package held at its version is installed: nothing is asked for it.
printf '%s\n' "$test_list" | grep -vxF strace >"$scratch/installed"
echo strace >"$scratch/held"
run_script test 1000 sudo || fail "with strace on hold the script fails: $(cat "$scratch/output")"
[ ! -s "$scratch/calls" ] || fail "with strace on hold the script calls: $(cat "$scratch/calls")"
rm "$scratch/held"

# busybox-static is a busybox: it is not replaced by the package busybox.
printf '%s\n' "$test_list" | grep -vxF busybox >"$scratch/installed"
echo busybox-static >>"$scratch/installed"
run_script test 1000 sudo || fail "with busybox-static the script fails: $(cat "$scratch/output")"
[ ! -s "$scratch/calls" ] || fail "with busybox-static the script calls: $(cat "$scratch/calls")"

# One package known but not installed, as root: the lists first, then that
# package alone, without sudo.
printf '%s\n' "$test_list" | grep -vxF strace >"$scratch/installed"
echo strace >"$scratch/not-installed"
run_script test 0 sudo || fail "as root the script fails: $(cat "$scratch/output")"
expected="apt-get -o DPkg::Lock::Timeout=900 update
apt-get -o DPkg::Lock::Timeout=900 -s install -y --no-install-recommends strace
apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends strace"
[ "$(cat "$scratch/calls")" = "$expected" ] ||
  fail "as root, with strace not installed, the calls are: $(cat "$scratch/calls")"

# One package unknown to dpkg, as a user with sudo: the same through sudo.
printf '%s\n' "$test_list" | grep -vxF flashrom >"$scratch/installed"
: >"$scratch/not-installed"
run_script test 1000 sudo || fail "through sudo the script fails: $(cat "$scratch/output")"
expected="sudo -v
sudo
apt-get -o DPkg::Lock::Timeout=900 update
sudo
apt-get -o DPkg::Lock::Timeout=900 -s install -y --no-install-recommends flashrom
sudo
apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends flashrom"
[ "$(cat "$scratch/calls")" = "$expected" ] ||
  fail "through sudo, with flashrom unknown, the calls are: $(cat "$scratch/calls")"

# A user without sudo: nothing is run, and the advice is one command for
# root that updates the lists first, installs every missing package without
# its recommendations, as the sudo path does, and can be read: no line of
# it is longer than a terminal's 100 columns.
: >"$scratch/installed"
if run_script test 1000 no-sudo; then
  fail "without sudo and with packages missing the script ends with status 0"
fi
[ ! -s "$scratch/calls" ] || fail "without sudo the script calls: $(cat "$scratch/calls")"
grep -qxF "sudo is not installed." "$scratch/output" ||
  fail "without sudo the script does not say that sudo is missing: $(cat "$scratch/output")"
grep -qF "apt-get update && apt-get install -y --no-install-recommends" "$scratch/output" ||
  fail "the advice without sudo is not the sudo path's command: $(cat "$scratch/output")"
advised=$(sed -n '/apt-get update/,/^$/p' "$scratch/output" | tr -d '\134' | tr ' ' '\n' | grep -v '^$')
for package in $test_list; do
  printf '%s\n' "$advised" | grep -qxF -- "$package" || fail "the advice without sudo leaves out $package"
done
long=$(awk 'length > 100' "$scratch/output")
[ -z "$long" ] || fail "the advice without sudo has lines longer than 100 columns: $long"

# A package that would remove one the machine has: nothing is installed,
# and the script says which.
printf '%s\n' "$test_list" | grep -vxF strace >"$scratch/installed"
export STUB_REMOVES=busybox-static
if run_script test 0 sudo; then
  fail "with a package to be removed, the script ends with status 0"
fi
unset STUB_REMOVES
grep -v -e ' -s install ' "$scratch/calls" | grep -q ' install -y' &&
  fail "with a package to be removed, the script installs: $(cat "$scratch/calls")"
grep -qF "would remove busybox-static" "$scratch/output" ||
  fail "with a package to be removed, the script does not say which: $(cat "$scratch/output")"

# A user whom sudo refuses (not in sudoers): the script asks sudo once,
# runs nothing, says why, and gives the command for root as it does without
# sudo.
printf '%s\n' "$test_list" | grep -vxF strace >"$scratch/installed"
export STUB_NOT_IN_SUDOERS=1
if run_script test 1000 sudo; then
  fail "with sudo refusing, the script ends with status 0"
fi
unset STUB_NOT_IN_SUDOERS
[ "$(cat "$scratch/calls")" = "sudo -v" ] ||
  fail "with sudo refusing, the calls are: $(cat "$scratch/calls")"
grep -qxF "sudo does not let bob run commands as root." "$scratch/output" ||
  fail "with sudo refusing, the script does not say so: $(cat "$scratch/output")"
grep -qF "apt-get update && apt-get install -y --no-install-recommends" "$scratch/output" ||
  fail "with sudo refusing, the script gives no command for root: $(cat "$scratch/output")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install-packages asks for what is missing, and only that"
