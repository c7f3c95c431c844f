#!/usr/bin/env bash
# Runs scripts/install-deps.sh against stand-ins for dpkg-query, id, sudo
# and apt-get, so that every road through it can be tried on any machine:
# quiet success, a failing step with its log, no root and no sudo, an unknown
# purpose, and the package sets of run, test and fuzz.
# Usage: install_deps_test.sh SCRIPT
set -uo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A PATH with only what the script may use, and the stand-ins.
bin="$work/bin"
mkdir -p "$bin"
for tool in bash grep tail cat env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# Installed: what INSTALLED (a file, one name a line) lists.
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
grep -qx "${!#}" "$INSTALLED" && printf 'install ok installed'
exit 0
STUB
cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$UID_SEEN"
STUB
# apt-get talks a lot, fails when APT_FAILS or APT_UPDATE_FAILS says so, and
# records its calls.
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$CALLS"
for i in $(seq 50); do echo "Reading package lists... $i"; done
if [ "$1" = update ] && [ -n "${APT_UPDATE_FAILS:-}" ]; then
  echo "E: The repository '$APT_UPDATE_FAILS' does not have a Release file."
  exit 100
fi
if [ "$1" = install ] && [ -n "${APT_FAILS:-}" ]; then
  echo "E: Unable to locate package $APT_FAILS"
  exit 100
fi
exit 0
STUB
chmod +x "$bin"/dpkg-query "$bin"/id "$bin"/apt-get
sudo_stub() {
  printf '#!/bin/bash\necho sudo >>"$CALLS"\nexec "$@"\n' >"$bin/sudo"
  chmod +x "$bin/sudo"
}

# try PURPOSE: runs the script; leaves its output in $out, code in $code.
try() {
  : >"$work/calls"
  out=$(env -i PATH="$bin" INSTALLED="$work/installed" UID_SEEN="${UID_SEEN:-1000}" \
    CALLS="$work/calls" APT_FAILS="${APT_FAILS:-}" APT_UPDATE_FAILS="${APT_UPDATE_FAILS:-}" \
    TMPDIR="$work" \
    bash "$script" "$@" 2>&1)
  code=$?
}
expect() { # WHAT CONDITION...
  local what=$1
  shift
  "$@" || fail "$what (exit $code): $out"
}
has() { grep -Fq -- "$1" <<<"$out"; }
lines() { [ "$(wc -l <<<"$out")" -eq "$1" ]; }

# Nothing installed, not root, no sudo: names what is missing and how to
# install it as root, and installs nothing.
: >"$work/installed"
rm -f "$bin/sudo"
try test
expect "no sudo: exits non-zero" [ "$code" -ne 0 ]
expect "no sudo: names the packages" has "at-spi2-core"
expect "no sudo: gives the command" has "apt-get install -y --no-install-recommends"
expect "no sudo: says why" has "sudo is not installed"
expect "no sudo: runs no apt-get" [ ! -s "$work/calls" ]

# The package sets: running needs no test tools; testing brings the
# accessibility bus, the screen reader and xdotool to type to it.
try run
expect "run: Qt's platform plugins" has "qt6-qpa-plugins"
expect "run: the fonts" has "fonts-liberation"
expect "run: the German texts" has "qt6-translations-l10n"
expect "run: no test tools" bash -c "! grep -Eq 'googletest|xvfb|clang|orca' <<<\"\$0\"" "$out"
try test
for p in googletest xvfb at-spi2-core python3-pyatspi dbus orca xdotool libclang-rt-14-dev appstream fortunes-de; do
  expect "test: $p" has "$p"
done
try windows
for p in g++-mingw-w64-x86-64-posix wine64 nsis icoutils xdotool; do
  expect "windows: $p" has "$p"
done
try fuzz
expect "fuzz: clang's runtimes" has "libclang-rt-14-dev"
expect "fuzz: no Qt" bash -c "! grep -q qt6 <<<\"\$0\"" "$out"

# With sudo: one line per step, apt-get's chatter only in the log.
sudo_stub
try run
expect "sudo: succeeds" [ "$code" -eq 0 ]
expect "sudo: three lines" lines 3
expect "sudo: update step" has "updating the package lists ... done"
expect "sudo: install step" has "packages ... done"
expect "sudo: quiet" bash -c "! grep -q 'Reading package lists' <<<\"\$0\"" "$out"
expect "sudo: through sudo" grep -qx sudo "$work/calls"

# A failing step says so and shows what the package manager said.
APT_FAILS=qt6-qpa-plugins try run
expect "failure: exits non-zero" [ "$code" -ne 0 ]
expect "failure: marks the step" has "packages ... failed"
expect "failure: shows the log" has "E: Unable to locate package qt6-qpa-plugins"

# A failing update stops before anything is installed.
APT_UPDATE_FAILS="http://deb.example.org bookworm" try run
expect "update fails: exits non-zero" [ "$code" -ne 0 ]
expect "update fails: marks the step" has "updating the package lists ... failed"
expect "update fails: shows the log" has "does not have a Release file"
expect "update fails: installs nothing" bash -c "! grep -q 'apt-get install' \"\$0\"" "$work/calls"

# Only what is missing reaches apt-get: of three packages a run needs, two
# are installed already.
printf '%s\n' cmake fonts-liberation >"$work/installed"
try run
install_call=$(grep '^apt-get install' "$work/calls")
named=$(head -n 1 <<<"$out" | sed -E "s/.*'run': //")
expect "some installed: succeeds" [ "$code" -eq 0 ]
expect "some installed: installs what the first line names" \
  [ "$install_call" = "apt-get install -y --no-install-recommends $named" ]
expect "some installed: a missing one is installed" grep -qw qt6-qpa-plugins <<<"$install_call"
for p in cmake fonts-liberation; do
  expect "some installed: $p is not installed again" bash -c "! grep -qw -- \"\$0\" <<<\"\$1\"" \
    "$p" "$install_call"
done
: >"$work/installed"

# A purpose the script does not know: the usage, exit 2, nothing run.
try deploy
expect "unknown purpose: exit 2" [ "$code" -eq 2 ]
expect "unknown purpose: usage" has "usage:"
expect "unknown purpose: runs nothing" [ ! -s "$work/calls" ]

# As root: no sudo needed.
rm -f "$bin/sudo"
UID_SEEN=0 try run
expect "root: succeeds without sudo" [ "$code" -eq 0 ]

# Everything there: one line, nothing run. (The first line of a run names
# what is missing; all of that is now installed.)
try test
sed -E "s/.*'test': //" <<<"$(head -n 1 <<<"$out")" | tr ' ' '\n' >"$work/installed"
try test
expect "all installed: succeeds" [ "$code" -eq 0 ]
expect "all installed: one line" lines 1
expect "all installed: runs nothing" [ ! -s "$work/calls" ]

[ "$failures" -eq 0 ] && echo "install-deps: all roads as expected"
[ "$failures" -eq 0 ]
