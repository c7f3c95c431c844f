#!/usr/bin/env bash
# Starts the real program on a private X server (Xvfb) and drives it as a
# person would, by keys and mouse: types a text, cleans it (Tab to
# Bereinigen, Space), encrypts it (Shift+Tab to Encrypt, Return), copies the
# output memo to the clipboard and reads it, saves a screenshot, then closes
# the window with its Schließen button and checks that the program ended
# with exit code 0. Before closing, F12 opens the event monitor, whose
# entries (all selected, copied) must name the handlers of the road, and F11
# the analysis window, which must open wholly on the screen (it is designed
# to the right of the window, past the edge of this one) and take over the
# output with its first button.
# Usage: smoke_test.sh SCREENSHOT.png COMMAND [ARGUMENTS...]
#   (COMMAND starts the program, e.g. wine-run.sh quendrelproject.exe)
set -uo pipefail
screenshot=$1
shift

# The window's controls, in its client area: the output memo's middle and the
# Schließen button's middle (panel, group box and control offsets added up).
output_memo=(996 132)
close_button=(128 308)
# The analysis window's text memo and its verdict field.
analysis_memo=(316 86)
analysis_verdict=(176 506)
screen=(1600 1000)
text='Hallo Welt'
want='IBMMPXFMU' # cleaned HALLOWELT, shifted by the start key B

display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 "${screen[0]}x${screen[1]}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

"$@" &
program=$!

fail() {
  echo "FAIL: $*"
  import -window root "$screenshot" 2>/dev/null && echo "screenshot: $screenshot"
  exit 1
}
# The first visible window whose name matches, polled every half second for
# at most TRIES times, while the program runs; empty if none showed.
find_window() { # NAME TRIES
  local id
  for _ in $(seq "$2"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return; }
    kill -0 "$program" 2>/dev/null || return
    sleep 0.5
  done
}
copy_from() { # WINDOW X Y: the text of the field there, by Ctrl+A Ctrl+C
  printf '' | xclip -selection clipboard 2>/dev/null
  xdotool mousemove --window "$1" "$2" "$3" click 1
  xdotool key --delay 100 ctrl+a ctrl+c
  sleep 0.5
  timeout 10 xclip -o -selection clipboard 2>/dev/null
}
# The field's text once it is WANT, copied once a second at most TRIES
# times (the program works through the keys at its own pace); else the
# last text copied.
copy_until() { # WINDOW X Y WANT TRIES
  local got
  for _ in $(seq "$5"); do
    got=$(copy_from "$1" "$2" "$3")
    [ "$got" = "$4" ] && break
    sleep 1
  done
  echo "$got"
}
window=$(find_window 'Event-Handlern' 120)
kill -0 "$program" 2>/dev/null || fail "the program ended before its window showed"
[ -n "$window" ] || fail "no window within a minute"
echo "window: $(xdotool getwindowname "$window")"
# Keys and clicks go through XTEST, as from a real keyboard and mouse, to the
# window that has the focus (not sent to a window: Wine takes those as
# synthetic). --sync waits until the window has it; keys typed from then on
# wait in its queue until the program reads them.
xdotool windowfocus --sync "$window"

# The focus starts in the input memo.
xdotool key --delay 50 ctrl+a
xdotool type --delay 50 "$text"
xdotool key --delay 200 Tab Tab space shift+Tab Return

got=$(copy_until "$window" "${output_memo[@]}" "$want" 30)
echo "output memo: '$got'"
import -window root "$screenshot" && echo "screenshot: $screenshot"
[ "$got" = "$want" ] || fail "the output memo holds '$got', not '$want'"

# The event monitor: F12 in the window opens it beside the window, its log
# has the focus; all entries selected and copied name the road's handlers.
xdotool key F12
monitor=$(find_window '^Ereignisanzeige$' 40)
[ -n "$monitor" ] || fail "F12 opened no Ereignisanzeige within 20 s"
xdotool windowfocus --sync "$monitor"
sleep 1
printf '' | xclip -selection clipboard 2>/dev/null
xdotool key --delay 100 ctrl+a ctrl+c
sleep 1
entries=$(timeout 10 xclip -o -selection clipboard 2>/dev/null)
echo "monitor entries:"
grep -v '^    ' <<<"$entries"
# Here-strings, not pipes into grep -q: under pipefail the writer's broken
# pipe would fail a check that holds.
for handler in FormCreate BitBtn3Click BitBtn2Click; do
  grep -q "TForm1\.$handler" <<<"$entries" || fail "the monitor lists no entry for $handler"
done
grep -q "Memo3\.Text: .*$want" <<<"$entries" || fail "the monitor lists no change of Memo3 to '$want'"
# F12 again: back to the window.
xdotool key F12
sleep 1

xdotool key F11
analysis=$(find_window '^Kryptoanalyse$' 40)
[ -n "$analysis" ] || fail "F11 opened no Kryptoanalyse within 20 s"
eval "$(xdotool getwindowgeometry --shell "$analysis")"
echo "analysis window: ${WIDTH}x$HEIGHT at $X,$Y"
((X >= 0 && Y >= 0 && X + WIDTH <= screen[0] && Y + HEIGHT <= screen[1])) ||
  fail "the analysis window (${WIDTH}x$HEIGHT at $X,$Y) is not wholly on the ${screen[0]}x${screen[1]} screen"
xdotool windowfocus --sync "$analysis"
sleep 1
xdotool key space # its first button takes over the output and analyses it
taken=$(copy_until "$analysis" "${analysis_memo[@]}" "$want" 10)
[ "$taken" = "$want" ] || fail "the analysis window took over '$taken', not '$want'"
verdict=$(copy_from "$analysis" "${analysis_verdict[@]}")
echo "analysis: '$verdict'"
[[ $verdict == "Vermuteter Schlüssel: "[A-Z]* ]] || fail "the analysis shows no key: '$verdict'"
# F11 again: back to the window.
xdotool key F11
sleep 1

xdotool mousemove --window "$window" "${close_button[@]}" click 1
for _ in $(seq 60); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$program" 2>/dev/null && fail "the window is still open 30 s after Schließen"
wait "$program"
code=$?
program=
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "ok: cleaned, encrypted, read back, closed with exit code 0"
