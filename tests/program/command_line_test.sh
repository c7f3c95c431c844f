#!/usr/bin/env bash
# Runs the program with each command line of the table and checks its exit
# code and what it prints. Help and version must work without any display.
# Usage: command_line_test.sh PROGRAM
set -uo pipefail
program=$1
ulimit -c 0 # Qt aborts on a platform it cannot load; no core files
failures=0

# run EXPECTED-CODE STREAM PATTERN ARGS...: STREAM is out or err, PATTERN
# an extended regular expression that the stream must match. A run is
# stopped after $limit seconds (exit code 124).
limit=20
run() {
  local expected=$1 stream=$2 pattern=$3
  shift 3
  local out err code
  out=$(mktemp) err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$limit" "$program" "$@" >"$out" 2>"$err"
  code=$?
  local text
  if [ "$stream" = out ]; then text=$(cat "$out"); else text=$(cat "$err"); fi
  if [ "$code" -ne "$expected" ] || ! grep -Eq -- "$pattern" <<<"$text"; then
    echo "FAIL: $* -> exit $code (want $expected), $stream must match /$pattern/"
    echo "  stdout: $(head -c 600 "$out")"
    echo "  stderr: $(head -c 600 "$err")"
    failures=$((failures + 1))
  else
    echo "ok:   $* -> exit $code"
  fi
  rm -f "$out" "$err"
}

version='^quendrelproject [0-9]+\.[0-9]+'
run 0 out "$version" -v
run 0 out "$version" --version
run 0 out 'Cäsar' --help
# The start options that open a window beside the main one.
run 0 out '--analyse +.*Kryptoanalyse' --help
run 0 out '--ereignisse +.*Ereignisanzeige' --help
run 0 out "$version" --analyse --ereignisse --version
run 0 out '--version' -h
# --help-all adds Qt's own options.
run 0 out '-platform' --help-all
# Qt takes its own options before ours are read.
run 0 out "$version" -platform offscreen --version
run 0 out "$version" -style Fusion -v
# What the program does not know ends it with a clear message.
run 2 err "bogus" --bogus
run 2 err '--help' --bogus
run 2 err 'Argumente: datei.txt' datei.txt
run 2 err 'bogus' -platform offscreen -bogus
# Qt really gets the command line: an unknown platform stops it.
run 134 err 'nosuchplatform' -platform nosuchplatform
# Qt's documented options pass the check; each would answer with the version.
for option in "-display :0" "-geometry 640x480+10+20" "-title Probe" "-qwindowgeometry 640x480" \
  "-qwindowtitle Probe" "-qwindowicon probe.png" "-reverse" "-session probe" "-plugin probe" \
  "-platformpluginpath /nonexistent" "-platformtheme none" "-style=Windows" \
  "-stylesheet /nonexistent.qss" "-stylesheet=/nonexistent.qss" "-widgetcount" \
  "-qmljsdebugger=port:4711" "--display :0"; do
  # shellcheck disable=SC2086 # an option and its value
  run 0 out "$version" $option --version
done

# A normal start, on a private X server that only -display names: Qt's X11
# options reach the window that opens there.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberfile" 2>/dev/null &
server=$!
started=""
trap 'kill $started $server 2>/dev/null; rm -f "$numberfile"' EXIT
waited=0
until [ -s "$numberfile" ] || [ $waited -ge 100 ]; do
  sleep 0.1
  waited=$((waited + 1))
done
display=":$(head -n 1 "$numberfile")"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$program" -display "$display" -title Probe -geometry +40+30 2>/dev/null &
started=$!
line=""
waited=0
until [ -n "$line" ] || [ $waited -ge 200 ]; do
  line=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep -F '"Probe"' || true)
  kill -0 "$started" 2>/dev/null || break
  sleep 0.1
  waited=$((waited + 1))
done
if [[ "$line" =~ \)[[:space:]]+1199x359\+40\+30 ]]; then
  echo "ok:   -display -title -geometry -> the window 'Probe' at 40,30 on $display"
else
  echo "FAIL: -display -title -geometry: no window 'Probe' of 1199x359 at 40,30 on $display"
  echo "  found: ${line:-nothing}"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
