#!/usr/bin/env bash
# The real program under Wine at the DPI settings of classroom screens
# (Wine's LogPixels, as Windows' display scaling sets it), each on a private X
# server of the screen's size: the window must lie wholly on the screen, at
# the designed size times the factor where that fits (a per-monitor aware
# program's own scaling, so its text is drawn sharp at that size), else at
# the designed size. A screenshot of each is left for a person to look at.
# Usage: dpi_test.sh SCREENSHOT-FOLDER WINE-RUN PROGRAM.exe
set -uo pipefail
shots=$1 wine_run=$2 program=$3

# DPI, screen, the client area the X server must see (device pixels).
cases=(
  "96 1920x1080 1199x359"
  "120 1920x1080 1499x449"
  "144 1920x1080 1799x539"
  "120 1366x768 1199x359"
  "144 1366x768 1199x359"
)

work=$(mktemp -d)
# A prefix of its own: the DPI setting must not reach the other tests.
export QUENDREL_WINEPREFIX="$work/wine"
xvfb=
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  WINEPREFIX=$QUENDREL_WINEPREFIX wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Qt's own windows platform, not the offscreen one of the suites.
unset QT_QPA_PLATFORM
DISPLAY='' "$wine_run" --prepare

for case in "${cases[@]}"; do
  read -r dpi screen want <<<"$case"
  for key in 'HKCU\Control Panel\Desktop' \
    'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    DISPLAY='' "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      fail "could not set LogPixels in $key"
  done
  # A new wine server reads the setting afresh.
  WINEPREFIX=$QUENDREL_WINEPREFIX wineserver -k 2>/dev/null
  WINEPREFIX=$QUENDREL_WINEPREFIX wineserver -w 2>/dev/null

  display=93
  while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  export DISPLAY=:$display
  Xvfb "$DISPLAY" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done

  "$wine_run" "$program" >/dev/null 2>&1 &
  pid=$!
  window=
  for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name 'Event-Handlern' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  shot="$shots/window-at-${dpi}dpi-${screen}.png"
  if [ -z "$window" ]; then
    fail "$dpi dpi on $screen: no window"
  else
    sleep 2 # painted
    import -window root "$shot" && echo "screenshot: $shot"
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo "$dpi dpi on $screen: the window is ${w}x${h} at $x,$y"
    [ "${w}x${h}" = "$want" ] || fail "$dpi dpi on $screen: the window is ${w}x${h}, want $want"
    sw=${screen%x*} sh=${screen#*x}
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$sw" ] || [ $((y + h)) -gt "$sh" ]; then
      fail "$dpi dpi on $screen: the window ${w}x${h} at $x,$y is not wholly on the screen"
    fi
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
done

[ "$failures" -eq 0 ] && echo "ok: the window is whole and scaled as designed at every DPI"
[ "$failures" -eq 0 ]
