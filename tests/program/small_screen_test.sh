#!/usr/bin/env bash
# Starts the program on a private X server of the given size and checks, as
# the X server sees it, where its window stands, that its size is as
# designed (or as scaled by QT_SCALE_FACTOR), and that its WM_CLASS is the
# desktop file's StartupWMClass. With a SCREENSHOT path it leaves a picture
# of the screen there for a person to look at.
# Usage: small_screen_test.sh PROGRAM DESKTOP-FILE WIDTHxHEIGHT EXPECTED-X EXPECTED-Y
#          [EXPECTED-SIZE [SCREENSHOT]]
set -euo pipefail
program=$1 desktop=$2 screen=$3 want_x=$4 want_y=$5 want_size=${6:-1199x359} screenshot=${7:-}

if [ -z "${INSIDE_XVFB:-}" ]; then
  exec "$(dirname "$0")/../vcl/run-under-xvfb.sh" --screen "$screen" env INSIDE_XVFB=1 "$0" "$@"
fi

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# Our main window is the one with a title; Qt also makes untitled helpers.
line=""
for _ in $(seq 100); do
  line=$(xwininfo -root -tree | grep -F '"Demonstrations-Software' || true)
  [ -n "$line" ] && break
  sleep 0.1
done
if [ -z "$line" ]; then
  echo "FAIL: the window never appeared on the ${screen} screen"
  exit 1
fi
echo "$line"
if [ -n "$screenshot" ]; then
  sleep 1 # painted
  import -window root "$screenshot" && echo "screenshot: $screenshot"
fi

# ...: ("instance" "class")  WxH+x+y  +absx+absy
class=$(sed -E 's/.*\("[^"]*" "([^"]*)"\).*/\1/' <<<"$line")
size=$(sed -E 's/.*\)[[:space:]]+([0-9]+x[0-9]+)\+.*/\1/' <<<"$line")
position=$(sed -E 's/.*[[:space:]]\+(-?[0-9]+)\+(-?[0-9]+)[[:space:]]*$/\1 \2/' <<<"$line")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

status=0
check() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 is '$2', want '$3'"
    status=1
  fi
}
check "the window's class" "$class" "$wm_class"
check "the window's size" "$size" "$want_size"
check "the window's position" "$position" "$want_x $want_y"
exit $status
