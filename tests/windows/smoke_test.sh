#!/usr/bin/env bash
# Starts the real program on a private X server (Xvfb) and drives it as a
# person would, by keys and mouse: types a German text of a few hundred
# letters, sets the key by the up-down's arrow key, cleans the text (Tab to
# Bereinigen, Space), encrypts it (Shift+Tab to Encrypt, Return), copies the
# output memo to the clipboard and reads it, saves a screenshot, then closes
# the window with its Schließen button and checks that the program ended
# with exit code 0. Before closing, F12 opens the event monitor, whose
# entries (all selected, copied) must name the handlers of the road, and F11
# the analysis window, which must open wholly on the screen (it is designed
# to the right of the window, past the edge of this one), take over the
# output with its first button and name the key with certainty. Each of the
# two opens with the focus, and after F12 and F11 again the focus must be
# back in the window. Last, with Vorhersage on (F9 in the monitor), one click
# is held, predicted and run, and the monitor shows the verdict.
# Every wait is on a condition (a window shown, a field's text, the focus),
# polled with a bound, never a fixed sleep: under Wine the program's pace
# varies with the machine's load.
# Usage: smoke_test.sh [--foreground-window WINE-RUN FOREGROUND.exe] SCREENSHOT.png
#          COMMAND [ARGUMENTS...]
#   (COMMAND starts the program, e.g. wine-run.sh quendrelproject.exe;
#   FOREGROUND.exe, run by WINE-RUN, prints the title of the window Windows
#   holds in the foreground; without it the focus is checked by keys, see
#   in_front below)
set -uo pipefail
foreground=()
if [ "${1:-}" = --foreground-window ]; then
  foreground=("$2" "$3")
  shift 3
fi
screenshot=$1
shift

# The window's controls, in its client area: the output memo's middle and the
# Schließen button's middle (panel, group box and control offsets added up).
output_memo=(996 132)
close_button=(128 308)
# The output's button that toggles between block and groups of five.
groups_button=(924 196)
# The analysis window's text memo and its verdict field.
analysis_memo=(316 86)
analysis_verdict=(176 506)
screen=(1600 1000)
# Ordinary German of several hundred letters (426), so that the analysis is
# certain of the key whatever its exact rules: its runner-up scores about
# ninety times the best. Plain ASCII, so that every character reaches the
# program by XTEST on the X server's US keymap; the cleaning then keeps the
# letters only.
text='Jeden Morgen fahre ich mit dem Rad zur Arbeit. Der Weg geht am Fluss entlang, vorbei an einer alten Kirche, einem kleinen Park und der Schule, in die meine Kinder gehen. Wenn es regnet, nehme ich lieber den Bus an der Ecke vor unserem Haus. Im Sommer sehe ich unterwegs oft Angler am Ufer sitzen, die schon seit dem Sonnenaufgang auf einen Fisch warten. Am Abend kaufe ich auf dem Heimweg noch Brot, Milch und etwas Obst ein, und dann essen wir alle zusammen am langen Tisch im Wohnzimmer, und jeder sagt, was er an diesem Tag erlebt hat.'
# The key starts at B; six steps up make it H, a shift by 7. Not the start
# key, so that an analysis that names the first key it tries cannot pass.
key_steps=6
key=H
alphabet=ABCDEFGHIJKLMNOPQRSTUVWXYZ
shifted=${alphabet:7}${alphabet:0:7}
want=$(tr -cd '[:alpha:]' <<<"$text" | tr '[:lower:]' '[:upper:]' | tr "$alphabet" "$shifted")
want_groups=$(sed -E 's/(.{5})/\1 /g; s/ $//' <<<"$want")
output_shown=$want # what the output memo shows, block or groups

work=$(mktemp -d)
program=
xvfb=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/poll.sh"
# The X server picks a free display and names it once it accepts clients:
# no race with other tests' servers for a number, no guess at when it is up.
Xvfb -displayfd 3 -screen 0 "${screen[0]}x${screen[1]}x24" -nolisten tcp \
  3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
poll 100 grep -q '^[0-9]' "$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

"$@" &
program=$!

fail() {
  echo "FAIL: $*"
  import -window root "$screenshot" 2>/dev/null && echo "screenshot: $screenshot"
  exit 1
}
running() { kill -0 "$program" 2>/dev/null; }
# The first visible window whose name matches, polled every fifth of a
# second for at most TRIES times, while the program runs; empty if none
# showed.
find_window() { # NAME TRIES
  local id
  for _ in $(seq "$2"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return; }
    running || return
    sleep 0.2
  done
}
# The clipboard's text once something other than the empty text it was
# given put it there, polled for at most five seconds; else empty.
clipboard() {
  local got
  for _ in $(seq 25); do
    got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [ -n "$got" ] && { echo "$got"; return; }
    sleep 0.2
  done
}
copy_from() { # WINDOW X Y: the text of the field there, by Ctrl+A Ctrl+C
  printf '' | xclip -selection clipboard 2>/dev/null
  xdotool mousemove --window "$1" "$2" "$3" click 1
  xdotool key --delay 100 ctrl+a ctrl+c
  clipboard
}
# The field's text once it is WANT, copied at most TRIES times (the program
# works through the keys at its own pace, and a copy can come before the
# field holds the text); else the last text copied.
copy_until() { # WINDOW X Y WANT TRIES
  local got
  for _ in $(seq "$5"); do
    got=$(copy_from "$1" "$2" "$3")
    [ "$got" = "$4" ] && break
    running || break
  done
  echo "$got"
}
# The window named TITLE has the focus. Under Wine, the window Windows has
# activated (FOREGROUND.exe asked): without a window manager Wine leaves the
# X server's focus where xdotool put it, whichever window Windows gives the
# keys. Elsewhere, the keys typed reach the main window's output memo, where
# the user left the focus: Ctrl+A Ctrl+C copy its text (in the monitor or the
# analysis window they copy something else, or nothing).
in_front() { # TITLE
  if [ ${#foreground[@]} -gt 0 ]; then
    [ "$("${foreground[@]}" 2>/dev/null | tr -d '\r')" = "$1" ]
  elif [ "$1" = "$title" ]; then
    printf '' | xclip -selection clipboard 2>/dev/null
    xdotool key --delay 100 ctrl+a ctrl+c
    [ "$(clipboard)" = "$output_shown" ]
  else
    [ "$(xdotool getwindowname "$(xdotool getwindowfocus)" 2>/dev/null)" = "$1" ]
  fi
}
# The monitor's entries (the focus in its list: all selected and copied)
# once every pattern given is in them, copied at most TRIES times; else the
# last entries copied.
monitor_entries() { # TRIES PATTERN...
  local tries=$1 got pattern missing
  shift
  for _ in $(seq "$tries"); do
    printf '' | xclip -selection clipboard 2>/dev/null
    xdotool key --delay 100 ctrl+a ctrl+c
    got=$(clipboard)
    missing=
    # Here-strings, not pipes into grep -q: under pipefail the writer's
    # broken pipe would fail a check that holds.
    for pattern in "$@"; do
      grep -q -- "$pattern" <<<"$got" || missing=$pattern
    done
    [ -z "$missing" ] && break
    running || break
  done
  echo "$got"
}

window=$(find_window 'Event-Handlern' 300)
running || fail "the program ended before its window showed"
[ -n "$window" ] || fail "no window within a minute"
title=$(xdotool getwindowname "$window")
echo "window: $title"
# Keys and clicks go through XTEST, as from a real keyboard and mouse, to the
# window that has the focus (not sent to a window: Wine takes those as
# synthetic). --sync waits until the window has it; keys typed from then on
# wait in its queue until the program reads them.
xdotool windowfocus --sync "$window"

# The focus starts in the input memo; Shift+Tab leads to the key's up-down
# and Tab back.
xdotool key --delay 50 ctrl+a
xdotool type --delay 20 "$text"
xdotool key --delay 100 shift+Tab
for _ in $(seq "$key_steps"); do xdotool key --delay 100 Up; done
xdotool key --delay 200 Tab Tab Tab space shift+Tab Return

got=$(copy_until "$window" "${output_memo[@]}" "$want" 30)
echo "output memo: '${got:0:40}…' (${#got} letters)"
import -window root "$screenshot" && echo "screenshot: $screenshot"
[ "$got" = "$want" ] || fail "the output memo holds '$got', not '$want'"

# The event monitor: F12 in the window opens it beside the window, its log
# has the focus; all entries selected and copied name the road's handlers.
xdotool key F12
monitor=$(find_window '^Ereignisanzeige$' 100)
[ -n "$monitor" ] || fail "F12 opened no Ereignisanzeige within 20 s"
poll 20 in_front Ereignisanzeige || fail "the Ereignisanzeige opened without the focus"
xdotool windowfocus --sync "$monitor"
patterns=()
for handler in FormCreate UpDown1Click BitBtn3Click BitBtn2Click; do
  patterns+=("TForm1\.$handler")
done
# A memo's text is shown by its length and its head.
patterns+=("Memo3\.Text: .*${#want} Zeichen .*${want:0:20}")
entries=$(monitor_entries 10 "${patterns[@]}")
echo "monitor entries:"
grep -v '^    ' <<<"$entries"
for pattern in "${patterns[@]}"; do
  grep -q -- "$pattern" <<<"$entries" || fail "the monitor lists no entry '$pattern'"
done
# F12 again: back to the window, where the focus was.
xdotool key F12
poll 20 in_front "$title" || fail "after F12 again the focus is not back in the window"

xdotool key F11
analysis=$(find_window '^Kryptoanalyse$' 100)
[ -n "$analysis" ] || fail "F11 opened no Kryptoanalyse within 20 s"
eval "$(xdotool getwindowgeometry --shell "$analysis")"
echo "analysis window: ${WIDTH}x$HEIGHT at $X,$Y"
((X >= 0 && Y >= 0 && X + WIDTH <= screen[0] && Y + HEIGHT <= screen[1])) ||
  fail "the analysis window (${WIDTH}x$HEIGHT at $X,$Y) is not wholly on the ${screen[0]}x${screen[1]} screen"
poll 20 in_front Kryptoanalyse || fail "the Kryptoanalyse opened without the focus"
xdotool windowfocus --sync "$analysis"
xdotool key space # its first button takes over the output and analyses it
taken=$(copy_until "$analysis" "${analysis_memo[@]}" "$want" 10)
[ "$taken" = "$want" ] || fail "the analysis window took over '$taken', not '$want'"
# Not "(unsicher)": the text is long enough for any sound analysis to be sure.
verdict_want="Vermuteter Schlüssel: $key"
verdict=$(copy_until "$analysis" "${analysis_verdict[@]}" "$verdict_want" 10)
echo "analysis: '$verdict'"
[ "$verdict" = "$verdict_want" ] || fail "the analysis says '$verdict', not '$verdict_want'"
# F11 again: back to the window, where the focus was.
xdotool key F11
poll 20 in_front "$title" || fail "after F11 again the focus is not back in the window"

# Vorhersage: F9 in the monitor holds the next click before its handler
# runs and asks what it will change; the learner leaves the handler ticked
# and nothing else, runs it with Return, and the monitor judges: the output
# memo's text and its button's caption changed unpredicted.
xdotool key F12
poll 20 in_front Ereignisanzeige || fail "F12 did not bring the Ereignisanzeige back to the front"
xdotool key F9
xdotool mousemove --window "$window" "${groups_button[@]}" click 1
box=$(find_window '^Vorhersage$' 100)
[ -n "$box" ] || fail "the click with Vorhersage on asked nothing within 20 s"
poll 20 in_front Vorhersage || fail "the Vorhersage box opened without the focus"
xdotool key Return
poll 100 eval '[ -z "$(xdotool search --onlyvisible --name "^Vorhersage\$" 2>/dev/null)" ]' ||
  fail "the Vorhersage box is still open 20 s after Return"
grouped=$(copy_until "$window" "${output_memo[@]}" "$want_groups" 10)
[ "$grouped" = "$want_groups" ] || fail "after the predicted click the output memo holds '${grouped:0:40}…'"
output_shown=$want_groups
# The box's end leaves either window active, as the platform likes: F12
# brings the monitor forward from the window.
in_front Ereignisanzeige || xdotool key F12
poll 20 in_front Ereignisanzeige || fail "after the predicted click F12 did not bring the Ereignisanzeige forward"
patterns=("TForm1\.BitBtn7Click" "Vorhersage: nicht ganz richtig" "Memo3\.Text: übersehen")
entries=$(monitor_entries 10 "${patterns[@]}")
grep -A 8 'BitBtn7Click' <<<"$entries"
for pattern in "${patterns[@]}"; do
  grep -q -- "$pattern" <<<"$entries" || fail "after the predicted click the monitor lists no '$pattern'"
done
xdotool key F9 # off again: Schließen runs unasked
xdotool key F12
poll 20 in_front "$title" || fail "after the prediction F12 did not give the focus back to the window"

xdotool mousemove --window "$window" "${close_button[@]}" click 1
poll 150 eval '! running' || fail "the window is still open 30 s after Schließen"
wait "$program"
code=$?
program=
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "ok: cleaned, encrypted by $key, read back, key found by the analysis, one click predicted, closed with exit code 0"
