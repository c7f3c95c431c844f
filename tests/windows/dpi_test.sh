#!/usr/bin/env bash
# The real program under Wine at the DPI settings of classroom screens
# (Wine's LogPixels, as Windows' display scaling sets it), each on a private X
# server of the screen's size: the window must lie wholly on the screen, at
# the designed size times the factor where that fits (a per-monitor aware
# program's own scaling, so its text is drawn sharp at that size), else at
# the designed size. The geometry is read once it has stayed the same for a
# second, and a screenshot of each is left for a person to look at once the
# window's picture has stopped changing.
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
source "$(dirname "$0")/poll.sh"
# "X Y WIDTH HEIGHT" of WINDOW as the X server sees it, once it is mapped.
geometry() { # WINDOW
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  grep -q 'Map State: IsViewable' <<<"$info" || return 1
  sed -n -e 's/.*Absolute upper-left X: *//p' -e 's/.*Absolute upper-left Y: *//p' \
    -e 's/.*Width: *//p' -e 's/.*Height: *//p' <<<"$info" | tr '\n' ' '
}
# The window is mapped and its geometry is the same in five readings a
# fifth of a second apart (Wine may still move or resize it just after it
# first shows).
last_geometry=
steady_readings=0
geometry_settles() { # WINDOW
  local now
  now=$(geometry "$1") || { steady_readings=0; return 1; }
  if [ "$now" = "$last_geometry" ]; then
    steady_readings=$((steady_readings + 1))
  else
    last_geometry=$now steady_readings=1
  fi
  [ "$steady_readings" -ge 5 ]
}
last_picture=
picture_settles() { # WINDOW
  local now
  now=$(import -window "$1" rgb:- 2>/dev/null | md5sum)
  [ "$now" = "$last_picture" ] && return 0
  last_picture=$now
  return 1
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

  # The X server picks a free display and names it once it accepts clients.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  if ! poll 100 grep -q '^[0-9]' "$work/display"; then
    fail "$dpi dpi on $screen: Xvfb did not start"
    kill "$xvfb" 2>/dev/null
    xvfb=
    continue
  fi
  DISPLAY=:$(head -n 1 "$work/display")
  export DISPLAY

  "$wine_run" "$program" >/dev/null 2>&1 &
  pid=$!
  window='' last_geometry='' steady_readings=0 last_picture=''
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name 'Event-Handlern' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  shot="$shots/window-at-${dpi}dpi-${screen}.png"
  if [ -z "$window" ]; then
    fail "$dpi dpi on $screen: no window"
  elif ! poll 100 geometry_settles "$window"; then
    fail "$dpi dpi on $screen: the window's geometry did not settle in 20 s: $(geometry "$window")"
  else
    read -r x y w h <<<"$(geometry "$window")"
    echo "$dpi dpi on $screen: the window is ${w}x${h} at $x,$y"
    [ "${w}x${h}" = "$want" ] || fail "$dpi dpi on $screen: the window is ${w}x${h}, want $want"
    sw=${screen%x*} sh=${screen#*x}
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$sw" ] || [ $((y + h)) -gt "$sh" ]; then
      fail "$dpi dpi on $screen: the window ${w}x${h} at $x,$y is not wholly on the screen"
    fi
    # For a person to look at: once two pictures in a row are the same,
    # the window is painted.
    poll 50 picture_settles "$window" || echo "note: the window's picture still changed after 10 s"
    import -window root "$shot" && echo "screenshot: $shot"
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
