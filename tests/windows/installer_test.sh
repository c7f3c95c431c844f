#!/usr/bin/env bash
# Makes the setup program with cpack, installs it silently (/S) in a Wine
# prefix of its own, checks what a Windows user would find (the program, its
# licence, the Start menu entry, the uninstaller registered with its
# version), starts the installed program, then uninstalls silently and checks
# that nothing of it is left.
# Usage: installer_test.sh CPACK CPACK-CONFIG WINE-RUN PROGRAM-NAME VERSION DISPLAY-NAME
set -uo pipefail
cpack=$1 config=$2 wine_run=$3 name=$4 version=$5 display_name=$6

work=$(mktemp -d)
export QUENDREL_WINEPREFIX="$work/wine"
cleanup() {
  WINEPREFIX=$QUENDREL_WINEPREFIX wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! "$cpack" -G NSIS --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not make the setup program"
  exit 1
fi
setup="$work/out/$name-$version-win64-setup.exe"
[ -f "$setup" ] || {
  ls "$work/out"
  echo "FAIL: no $(basename "$setup")"
  exit 1
}
echo "setup program: $(basename "$setup") ($(du -h "$setup" | cut -f1))"

# KEY VALUE: the value's data as the .reg file writes it, or nothing. (An
# exported file is UTF-16; reg query would print in a console code page.)
reg_value() {
  rm -f "$work/key.reg"
  (cd "$work" && "$wine_run" reg export "$1" key.reg /y >/dev/null 2>&1) || return 0
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' | sed -n "s/^\"$2\"=\"\(.*\)\"\$/\1/p"
}
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"

"$wine_run" "$setup" /S
code=$?
[ "$code" -eq 0 ] || fail "the silent install ended with $code"

# Wine runs the setup program with an administrator's rights: for all users.
drive_c="$QUENDREL_WINEPREFIX/drive_c"
folder="$drive_c/Program Files/$name"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$display_name.lnk"
for file in "$name.exe" LICENSE.txt Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "not installed: $folder/$file"
done
[ -f "$shortcut" ] || fail "no Start menu entry: $shortcut"
[ "$(reg_value "$key" DisplayVersion)" = "$version" ] ||
  fail "the uninstall key's DisplayVersion is '$(reg_value "$key" DisplayVersion)'"
[ "$(reg_value "$key" DisplayName)" = "$display_name" ] ||
  fail "the uninstall key's DisplayName is '$(reg_value "$key" DisplayName)'"
reg_value "$key" QuietUninstallString | grep -q '/S' || fail "no QuietUninstallString"

# The installed program starts and keeps running until it is stopped (no
# display here: Qt's offscreen platform).
QT_QPA_PLATFORM=offscreen timeout 15 "$wine_run" "C:\\Program Files\\$name\\$name.exe"
code=$?
[ "$code" -eq 124 ] || fail "the installed program ended by itself with $code"

# The uninstaller copies itself away and returns at once; wait for it.
"$wine_run" "C:\\Program Files\\$name\\Uninstall.exe" /S
for _ in $(seq 120); do
  [ -e "$folder" ] || break
  sleep 0.5
done
[ -e "$folder" ] && fail "still there after uninstalling: $(ls "$folder")"
[ -e "$shortcut" ] && fail "the Start menu entry is still there"
[ -n "$(reg_value "$key" DisplayName)" ] && fail "the uninstall key is still there"

[ "$failures" -eq 0 ] && echo "ok: installed, started, uninstalled"
[ "$failures" -eq 0 ]
