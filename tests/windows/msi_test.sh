#!/usr/bin/env bash
# The MSI package as school IT meets it: its tables read back with msiinfo
# (upgrade code, version, shortcuts, no custom action, no dialogue), then in
# a Wine prefix of its own a silent install (msiexec /i /qn), the installed
# program's window driven by keys (smoke_test.sh), a silent upgrade by a
# package of a higher version, the older package refused over it (no
# downgrade; the newer stays as it was), and a silent removal (msiexec /x
# /qn) that leaves no file, Start menu entry or "Apps" entry behind, read
# from a registry that could be read.
# Usage: msi_test.sh MAKE-MSI WXS TREE ICON VERSION WINE-RUN PROGRAM-NAME DISPLAY-NAME
#          EVENTS-ENTRY ANALYSE-ENTRY [FOREGROUND.exe]
#   TREE: the installed program, or the build folder to install it from;
#   VERSION: three numbers; FOREGROUND.exe: the smoke test's way to ask
#   which window Windows has activated
set -uo pipefail
make_msi=$1 wxs=$2 tree=$3 icon=$4 version=$5 wine_run=$6 name=$7 display_name=$8 events_entry=$9
analyse_entry=${10} foreground_exe=${11:-}

source "$(dirname "$0")/package_test_common.sh"

if [ -f "$tree/CMakeCache.txt" ]; then
  cmake --install "$tree" --prefix "$work/tree" --strip >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: cmake --install $tree"
    exit 1
  }
  tree=$work/tree
fi

# The same program, packaged once as this version and once as the next.
IFS=. read -r major minor patch <<<"$version"
newer="$major.$minor.$((patch + 1))"
for v in "$version" "$newer"; do
  if ! "$make_msi" "$wxs" "$tree" "$icon" "$v" "$work/$v.msi" >"$work/wixl.log" 2>&1; then
    cat "$work/wixl.log"
    echo "FAIL: wixl could not make the $v package"
    exit 1
  fi
done
old_msi=$work/$version.msi new_msi=$work/$newer.msi
echo "MSI: $(du -h "$old_msi" | cut -f1)"

# TABLE [MSI]: the table's rows, tab-separated, without its three header lines.
table() {
  msiinfo export "${2:-$old_msi}" "$1" | tr -d '\r' | tail -n +4
}
property() {
  table Property "${2:-$old_msi}" | awk -F'\t' -v p="$1" '$1 == p { print $2 }'
}
upgrade_code=$(property UpgradeCode)
[[ $upgrade_code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "no upgrade code: '$upgrade_code'"
[ "$(property UpgradeCode "$new_msi")" = "$upgrade_code" ] || fail "the upgrade code changed between versions"
[ "$(property ProductCode)" != "$(property ProductCode "$new_msi")" ] ||
  fail "both versions have the same product code"
[ "$(property ProductVersion)" = "$version" ] || fail "ProductVersion is '$(property ProductVersion)'"
[ "$(property ProductName)" = "$display_name" ] || fail "ProductName is '$(property ProductName)'"
[ "$(property ALLUSERS)" = 1 ] || fail "not for all users of the machine"
[ -n "$(property ARPPRODUCTICON)" ] || fail "no icon for the Apps entry"
[ -n "$(property Manufacturer)" ] || fail "no publisher"
# An older version found is removed; a newer one is not replaced.
grep -q "^$upgrade_code		$version		1		WIX_UPGRADE_DETECTED\$" <<<"$(table Upgrade)" ||
  fail "the Upgrade table does not find older versions: $(table Upgrade)"
grep -q '^RemoveExistingProducts' <<<"$(table InstallExecuteSequence)" || fail "older versions are not removed"
[ -z "$(table CustomAction)" ] || fail "custom actions: $(table CustomAction)"
grep -qx Dialog <<<"$(msiinfo tables "$old_msi")" && fail "the package has dialogues"
shortcuts=$(table Shortcut | cut -f3,5,6 | sort)
want_shortcuts=$(printf '%s\t%s\t%s\n' "$display_name" "[INSTALLDIR]$name.exe" "" \
  "$events_entry" "[INSTALLDIR]$name.exe" "--ereignisse" \
  "$analyse_entry" "[INSTALLDIR]$name.exe" "--analyse" | sort)
[ "$shortcuts" = "$want_shortcuts" ] || fail "the shortcuts are: $shortcuts"
files=$(table File | cut -f3 | sort | tr '\n' ' ')
[ "$files" = "LICENSE.txt THIRD-PARTY-NOTICES.txt $name.exe " ] || fail "the files are: $files"

# The "Apps" entries named like the program: "KEY<tab>VERSION" a line.
# Fails when the registry cannot be read (see uninstall_export).
apps_entries() {
  local exported
  exported=$(uninstall_export) || return 1
  awk -v want="\"DisplayName\"=\"$display_name\"" '
    /^\[/ { key = $0; shown = 0; ver = "" }
    $0 == want { shown = 1 }
    /^"DisplayVersion"=/ { ver = $0; sub(/^"DisplayVersion"="/, "", ver); sub(/"$/, "", ver) }
    /^$/ { if (shown) print key "\t" ver; shown = 0 }
    END { if (shown) print key "\t" ver }' <<<"$exported"
}
# Wine's Z: drive is the Unix root.
windows_path() {
  echo "Z:${1//\//\\}"
}
drive_c="$QUENDREL_WINEPREFIX/drive_c"
folder="$drive_c/Program Files/$name"
# Windows puts a per-machine package's Start menu entries into ProgramData;
# Wine's msiexec into the user's own Start menu. Either counts, not both.
menus=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$display_name"
  "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$display_name")
menu_entries() {
  local m
  for m in "${menus[@]}"; do
    [ -d "$m" ] && ls "$m"
  done | sort | tr '\n' '|'
}
installed() { # VERSION
  for file in "$name.exe" LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -f "$folder/$file" ] || fail "$1: not installed: $folder/$file"
  done
  local entries
  entries=$(menu_entries)
  [ "$entries" = "$want_menu" ] || fail "$1: the Start menu holds '$entries'"
  local apps
  apps=$(apps_entries) || fail "$1: the registry could not be read"
  [ "$(grep -c . <<<"$apps")" -eq 1 ] || fail "$1: not one Apps entry: $apps"
  [ "$(cut -f2 <<<"$apps")" = "$1" ] || fail "$1: the Apps entry has version '$(cut -f2 <<<"$apps")'"
}

"$wine_run" msiexec /i "$(windows_path "$old_msi")" /qn
code=$?
[ "$code" -eq 0 ] || fail "the silent install ended with $code"
installed "$version"

# The installed program's window, driven by keys as the smoke test does.
# Wine draws every window of a wine server on the X display its desktop
# process was started with, and the silent install started one with the
# caller's display (none, or another) that outlives msiexec by a moment: a
# program started then shows its window there, not on the smoke test's X
# server. So the program gets a wine server of its own, as a person's
# program starts in their session after the install.
smoke_options=()
[ -n "$foreground_exe" ] && smoke_options=(--foreground-window "$wine_run" "$foreground_exe")
if ! env -u QT_QPA_PLATFORM "$(dirname "$0")/smoke_test.sh" "${smoke_options[@]}" "$work/installed.png" \
  "$wine_run" --new-server "C:\\Program Files\\$name\\$name.exe" >"$work/smoke.log" 2>&1; then
  cat "$work/smoke.log"
  fail "the installed program's window did not do its work"
else
  sed -n 's/^ok: /installed program: /p' "$work/smoke.log"
fi

"$wine_run" msiexec /i "$(windows_path "$new_msi")" /qn
code=$?
[ "$code" -eq 0 ] || fail "the silent upgrade ended with $code"
installed "$newer"

# The older package over the newer one: Windows Installer must refuse it
# (the downgrade found, the launch condition failing with 1603, which
# Wine's exit status gives modulo 256) and leave the newer one as it was.
"$wine_run" msiexec /i "$(windows_path "$old_msi")" /qn /l*v "$(windows_path "$work/downgrade.log")"
code=$?
[ "$code" -eq $((1603 % 256)) ] || fail "the older package over the newer one ended with $code, not 1603"
# The log is UTF-16 on Windows, the ANSI code page under Wine: without NUL
# bytes, its ASCII lines read the same either way.
downgrade_log=$(tr -d '\0\r' <"$work/downgrade.log" 2>/dev/null)
newer_product=$(property ProductCode "$new_msi")
if ! grep -Fq "WIX_DOWNGRADE_DETECTED = $newer_product" <<<"$downgrade_log"; then
  grep -E 'LaunchConditions|FindRelatedProducts|DOWNGRADE|UPGRADE' <<<"$downgrade_log"
  fail "the older package did not find the newer one ($newer_product) installed"
fi
installed "$newer"

"$wine_run" msiexec /x "$(windows_path "$new_msi")" /qn
code=$?
[ "$code" -eq 0 ] || fail "the silent removal ended with $code"
[ -e "$folder" ] && fail "still there after removal: $(ls "$folder")"
[ -n "$(menu_entries)" ] && fail "the Start menu entries are still there: $(menu_entries)"
if ! apps=$(apps_entries); then
  fail "the registry could not be read after removal: the Apps entry may be left"
elif [ -n "$apps" ]; then
  fail "an Apps entry is still there: $apps"
fi

[ "$failures" -eq 0 ] && echo "ok: tables, silent install, start, upgrade to $newer, no downgrade, removal"
[ "$failures" -eq 0 ]
