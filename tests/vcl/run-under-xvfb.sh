#!/usr/bin/env bash
# Runs a command on a private Xvfb server on the X11 platform, whatever
# DISPLAY says. The server picks a free display number itself (-displayfd),
# so parallel runs do not race for one (xvfb-run -a does: two runs that
# start together can pick the same number, and one of them fails).
# Usage: run-under-xvfb.sh [--screen WIDTHxHEIGHT] command [args...]
set -euo pipefail
screen=1280x1024
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: $0 [--screen WIDTHxHEIGHT] command [args...]" >&2; exit 2; }

numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$numberfile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$numberfile"' EXIT

for _ in $(seq 1 100); do
  [ -s "$numberfile" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$numberfile" ] || { echo "Xvfb gave no display number" >&2; exit 1; }

DISPLAY=":$(head -n1 "$numberfile")" QT_QPA_PLATFORM=xcb "$@"
