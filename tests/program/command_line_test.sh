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
# A normal start runs the window until it is closed (here: stopped).
limit=3 run 124 err '.*' -platform offscreen

[ "$failures" -eq 0 ]
