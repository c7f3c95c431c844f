#!/usr/bin/env bash
# Makes the setup program with cpack, installs it silently (/S) in a Wine
# prefix of its own, checks what a Windows user would find (the program, its
# licence and the third-party notices, the Start menu folder with its three
# entries, the uninstaller registered with its version), starts the installed
# program, installs a setup program of a higher version over it (one
# program, one Start menu folder, one "Apps" entry with the new version),
# then uninstalls silently and checks that nothing of it is left.
# Usage: installer_test.sh CPACK CPACK-CONFIG WINE-RUN PROGRAM-NAME VERSION DISPLAY-NAME
#          EVENTS-ENTRY ANALYSE-ENTRY
set -uo pipefail
cpack=$1 config=$2 wine_run=$3 name=$4 version=$5 display_name=$6 events_entry=$7 analyse_entry=$8

source "$(dirname "$0")/package_test_common.sh"

# SUFFIX VERSION [CPACK-ARGUMENTS...]: the setup program of that version.
make_setup() {
  local out=$work/out-$1 v=$2
  shift 2
  if ! "$cpack" -G NSIS --config "$config" -B "$out" "$@" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the setup program $v"
    exit 1
  fi
  [ -f "$out/$name-$v-win64-setup.exe" ] || {
    ls "$out"
    echo "FAIL: no $name-$v-win64-setup.exe"
    exit 1
  }
}
make_setup old "$version"
setup="$work/out-old/$name-$version-win64-setup.exe"
echo "setup program: $(basename "$setup") ($(du -h "$setup" | cut -f1))"

# KEY VALUE: the value's data as the .reg file writes it, or nothing. (An
# exported file is UTF-16; reg query would print in a console code page.)
reg_value() {
  rm -f "$work/key.reg"
  (cd "$work" && "$wine_run" reg export "$1" key.reg /y >/dev/null 2>&1) || return 0
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' | sed -n "s/^\"$2\"=\"\(.*\)\"\$/\1/p"
}
key="$uninstall_key\\$name"
# The names of the keys below the Uninstall key: the program's among them or not.
uninstall_subkeys() {
  local exported
  exported=$(uninstall_export) || return 1
  # No subkey at all is a readable answer too (grep's 1 is not a failure here).
  { grep -Fi "$uninstall_header\\" <<<"$exported" || true; } | sed 's/.*\\//; s/]$//'
}

"$wine_run" "$setup" /S
code=$?
[ "$code" -eq 0 ] || fail "the silent install ended with $code"

# Wine runs the setup program with an administrator's rights: for all users.
drive_c="$QUENDREL_WINEPREFIX/drive_c"
folder="$drive_c/Program Files/$name"
programs="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
installed() { # VERSION
  for file in "$name.exe" LICENSE.txt THIRD-PARTY-NOTICES.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$1: not installed: $folder/$file"
  done
  local entries
  entries=$(ls "$programs/$display_name" 2>/dev/null | sort | tr '\n' '|')
  [ "$entries" = "$want_menu" ] ||
    fail "$1: the Start menu folder holds '$entries'"
  [ -e "$programs/$display_name.lnk" ] && fail "$1: an entry beside the Start menu folder"
  [ "$(reg_value "$key" DisplayVersion)" = "$1" ] ||
    fail "$1: the uninstall key's DisplayVersion is '$(reg_value "$key" DisplayVersion)'"
  [ "$(reg_value "$key" DisplayName)" = "$display_name" ] ||
    fail "$1: the uninstall key's DisplayName is '$(reg_value "$key" DisplayName)'"
  reg_value "$key" QuietUninstallString | grep -q '/S' || fail "$1: no QuietUninstallString"
}
installed "$version"
# The further entries start the program with their options.
grep -qx -- --ereignisse <<<"$(strings -el "$programs/$display_name/$events_entry.lnk")" ||
  fail "the entry '$events_entry' does not pass --ereignisse"
grep -qx -- --analyse <<<"$(strings -el "$programs/$display_name/$analyse_entry.lnk")" ||
  fail "the entry '$analyse_entry' does not pass --analyse"

# The installed program starts and keeps running until it is stopped (no
# display here: Qt's offscreen platform).
QT_QPA_PLATFORM=offscreen timeout 15 "$wine_run" "C:\\Program Files\\$name\\$name.exe"
code=$?
[ "$code" -eq 124 ] || fail "the installed program ended by itself with $code"

# A newer version over it: the old one goes, the new one takes its place.
IFS=. read -r major minor _ <<<"$version.0"
newer="$major.$((minor + 1))"
make_setup new "$newer" -D CPACK_PACKAGE_VERSION="$newer" -D CPACK_QUENDREL_VERSION_QUAD="$newer.0.0"
"$wine_run" "$work/out-new/$name-$newer-win64-setup.exe" /S
code=$?
[ "$code" -eq 0 ] || fail "the silent upgrade ended with $code"
installed "$newer"
[ "$(ls "$drive_c/Program Files" | grep -c "^$name")" -eq 1 ] || fail "more than one program folder"

# The uninstaller copies itself away and returns at once; wait for it to
# remove both the program's folder and the Start menu folder, in whichever
# order it does.
"$wine_run" "C:\\Program Files\\$name\\Uninstall.exe" /S
for _ in $(seq 120); do
  [ -e "$folder" ] || [ -e "$programs/$display_name" ] || break
  sleep 0.5
done
[ -e "$folder" ] && fail "still there after uninstalling: $(ls "$folder")"
[ -e "$programs/$display_name" ] && fail "the Start menu folder is still there"
if ! subkeys=$(uninstall_subkeys); then
  fail "the registry could not be read after uninstalling: the uninstall key may be left"
elif grep -Fqix "$name" <<<"$subkeys"; then
  fail "the uninstall key is still there"
fi

[ "$failures" -eq 0 ] && echo "ok: installed, started, upgraded to $newer, uninstalled"
[ "$failures" -eq 0 ]
