#!/usr/bin/env bash
# The third-party notices of the real .exe: every part of Qt that its linker
# map shows linked and Qt's attribution files describe is named with its
# licence, every bundled library the map shows is one of them, every MinGW-w64
# runtime library the map shows is named, and the .zip carries the file (the
# setup program and the MSI are checked where they are installed).
# Usage: notices_test.sh NOTICES-SCRIPT NOTICES LINK-MAP ATTRIBUTIONS CPACK CPACK-CONFIG
set -uo pipefail
# Debian's own Python: a version manager's shim on PATH can take seconds to start.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
script=$1 notices=$2 map=$3 attributions=$4 cpack=$5 config=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[ -s "$notices" ] || {
  echo "FAIL: no notices at $notices"
  exit 1
}
text=$(tr -d '\r' <"$notices")

parts=$("$python" "$script" list --attributions "$attributions" --link-map "$map") || exit 1
echo "parts of Qt's third parties in the program: $(wc -l <<<"$parts")"
# Each by its name, as the attribution file gives it.
while read -r id; do
  name=$("$python" - "$attributions" "$id" <<'PY'
import glob, json, sys
for path in glob.glob(sys.argv[1] + "/**/qt_attribution.json", recursive=True):
    data = json.loads(open(path, encoding="utf-8").read(), strict=False)
    for entry in data if isinstance(data, list) else [data]:
        if entry["Id"] == sys.argv[2]:
            print(entry["Name"])
PY
)
  grep -qF -- "$name" <<<"$text" || fail "the notices do not name $id ($name)"
done <<<"$parts"

# Every bundled library the linker took belongs to a listed part.
for bundled in $(sed -n 's|^\S*/libQt6Bundled\([A-Za-z0-9_]*\)\.a(.*|\1|p' "$map" | sort -u); do
  case $bundled in
    Harfbuzz) want=harfbuzz-ng ;;
    Freetype) want=freetype ;;
    Libpng) want=libpng ;;
    Libjpeg) want=libjpeg ;;
    Pcre2) want=pcre2 ;;
    ZLIB) want=zlib ;;
    Md4c) want=md4c ;;
    *) want= ;;
  esac
  if [ -z "$want" ]; then
    fail "the map shows Qt's bundled $bundled, which no part of the notices stands for"
  elif ! grep -qx "$want" <<<"$parts"; then
    fail "the map shows Qt's bundled $bundled, but the notices leave out $want"
  fi
done

# The MinGW-w64 runtime the linker took, by library.
for lib in stdc++ gcc gcc_eh winpthread mingwex mingw32 msvcrt; do
  if grep -q "/lib$lib\.a(" "$map"; then
    grep -qF "lib$lib" <<<"$text" || fail "the map shows lib$lib, the notices do not name it"
  fi
done
for licence in "GNU LESSER GENERAL PUBLIC LICENSE" "GNU GENERAL PUBLIC LICENSE" \
  "GCC RUNTIME LIBRARY EXCEPTION" "qt6-base"; do
  grep -qF "$licence" <<<"$text" || fail "the notices lack '$licence'"
done

if "$cpack" -G ZIP --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
  listing=$(cmake -E tar tf "$work"/out/*.zip)
  grep -q '/THIRD-PARTY-NOTICES.txt$' <<<"$listing" || fail "the .zip lacks the notices"
else
  cat "$work/cpack.log"
  fail "cpack could not make the .zip"
fi

[ "$failures" -eq 0 ] && echo "ok: the notices name every linked part with its licence; the .zip carries them"
[ "$failures" -eq 0 ]
