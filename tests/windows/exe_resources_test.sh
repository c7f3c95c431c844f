#!/usr/bin/env bash
# Checks what Explorer and Windows read from the .exe without starting it:
# the icon at every size, the version information (German, the project's
# version) and the manifest (per-monitor DPI awareness, common controls 6).
# Usage: exe_resources_test.sh PROGRAM.exe VERSION DISPLAY-NAME
set -uo pipefail
exe=$1 version=$2 display_name=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x -t 14 -o "$work/icon.ico" "$exe" 2>/dev/null || fail "no icon group in the .exe"
sizes=$(icotool -l "$work/icon.ico" 2>/dev/null | sed -E 's/.*--width=([0-9]+).*/\1/' | sort -n | tr '\n' ' ')
echo "icon sizes: $sizes"
for size in 16 32 48 256; do
  grep -qw "$size" <<<"$sizes" || fail "the icon has no $size px image"
done

wrestool -x --raw -t 16 "$exe" >"$work/version.bin" 2>/dev/null || fail "no version information in the .exe"
# A VERSIONINFO string: its UTF-16 key, padding to 4 bytes, its UTF-16 value.
field() {
  /usr/bin/python3 - "$work/version.bin" "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
key = (sys.argv[2] + "\0").encode("utf-16-le")
at = data.find(key)
if at >= 0:
    at += len(key)
    at += (4 - at % 4) % 4
    end = at
    while data[end:end + 2] not in (b"\0\0", b""):
        end += 2
    print(data[at:end].decode("utf-16-le"))
PY
}
echo "version information: $(field ProductName) $(field ProductVersion)"
[ "$(field ProductVersion)" = "$version" ] || fail "ProductVersion is '$(field ProductVersion)'"
[ "$(field FileVersion)" = "$version" ] || fail "FileVersion is '$(field FileVersion)'"
[ "$(field ProductName)" = "$display_name" ] || fail "ProductName is '$(field ProductName)'"
grep -q 'Verschiebung' <<<"$(field FileDescription)" || fail "no German FileDescription"
grep -q 'MIT' <<<"$(field LegalCopyright)" || fail "LegalCopyright names no licence"

manifest=$(wrestool -x --raw -t 24 "$exe")
grep -q 'PerMonitorV2' <<<"$manifest" || fail "the manifest does not ask for per-monitor DPI awareness"
grep -q 'Microsoft.Windows.Common-Controls' <<<"$manifest" || fail "the manifest does not ask for common controls 6"
grep -q 'level="asInvoker"' <<<"$manifest" || fail "the manifest asks for more than a user's rights"

[ "$failures" -eq 0 ]
