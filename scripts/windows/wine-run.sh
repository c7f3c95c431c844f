#!/usr/bin/env bash
# Runs a Windows program under Wine, as a person or CTest (its cross-compiling
# emulator) runs a Linux one: same arguments, same exit code.
# - A Wine prefix of the project's own (QUENDREL_WINEPREFIX, made on first use),
#   so that nothing of a user's ~/.wine is touched or relied on.
# - Wine hands no Unix variable named QT_* to the program unless it is spelt
#   WINEQT_*; every QT_* variable is passed on that way.
# - A wine server that stays 2 minutes after its last program, so that the
#   many short runs of a test suite do not each pay Wine's start-up.
# - Into a pipe, the program's stderr arrives once it has ended, so that the
#   caller is not held by the Wine helpers it started (see below).
# Usage: wine-run.sh [--new-server] PROGRAM.exe [ARGUMENTS...]
#          (--new-server: the prefix's wine server is ended first, so that
#          the program's windows appear on this caller's X display: a server
#          draws on the display its desktop process was started with, and
#          that process outlives the last program by a moment)
#        wine-run.sh --prepare   (make the prefix and start the server only;
#                                 the first start takes half a minute)
set -euo pipefail

export WINEPREFIX=${QUENDREL_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quendrelproject/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to download Mono or Gecko when the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=wine
[ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64

# Qt's offscreen platform on Windows takes its fonts from a folder (Qt's own
# by default, which a static Qt does not have): the fonts Wine offers the
# windows platform.
if [[ ${QT_QPA_PLATFORM:-} == offscreen* ]] && [ -z "${QT_QPA_FONTDIR:-}" ]; then
  export QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation
fi
# Qt writes its warnings to stderr only where it sees a console, which under
# Wine it does not: they would go to the debugger channel, unseen.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
while IFS='=' read -r name _; do
  case $name in
    QT_*) export "WINE$name=${!name}" ;;
  esac
done < <(env)

if [ "${1:-}" = --new-server ]; then
  shift
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
fi

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY='' "$wine" wineboot --init >/dev/null 2>&1
  fi
) 9>"$WINEPREFIX.lock"
# Detached from our output: a caller that reads it to the end (CTest's test
# discovery) would otherwise wait for the server too. The same holds for the
# helper processes (services, devices) a new server starts with its first
# program, so a new server gets a first program of its own.
if wineserver -p120 </dev/null >/dev/null 2>&1; then
  "$wine" wineboot </dev/null >/dev/null 2>&1 || true
fi

[ "${1:-}" = --prepare ] && exit 0

# Wine hands its Unix stderr on to every helper process a program starts:
# the desktop process (explorer.exe /desktop), which ends a second after
# the prefix's last program and is started anew by the next one, and, when
# a program beats the wineboot above to a new server, the services too.
# They outlive the program; a caller that reads its stderr pipe to the end
# (CTest) would wait for them, under a busy suite for minutes, past a test's
# time limit. Into a pipe, the program's stderr therefore goes to a file
# that is passed on as soon as the program has ended.
if [ -p /dev/fd/2 ]; then
  errors=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
  (
    # The program keeps this process's id.
    while kill -0 $$ 2>/dev/null; do sleep 0.1; done
    cat "$errors" >&2
    rm -f "$errors"
  ) </dev/null >/dev/null &
  exec "$wine" "$@" 2>"$errors"
fi
exec "$wine" "$@"
