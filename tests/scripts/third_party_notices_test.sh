#!/usr/bin/env bash
# The third-party notices from a small stand-in for Qt's source and a linker
# map: only what the map shows linked is named, each part with its licence
# text; the map's discarded sections do not count; an attribution entry the
# script does not know, or a map without Qt, stops it.
# Usage: third_party_notices_test.sh third_party_notices.py
set -uo pipefail
# Debian's own Python: a version manager's shim on PATH can take seconds to start.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

qt=$work/qtbase
mkdir -p "$qt/LICENSES" "$qt/src/3rdparty/pcre2" "$qt/src/3rdparty/zlib" \
  "$qt/src/3rdparty/freetype/docs" "$qt/src/corelib/tools" "$qt/src/gui/painting"
echo "LGPL-3 TEXT" >"$qt/LICENSES/LGPL-3.0-only.txt"
echo "GPL-3 TEXT" >"$qt/LICENSES/GPL-3.0-only.txt"
echo "PCRE2 LICENCE TEXT" >"$qt/src/3rdparty/pcre2/LICENCE"
echo "SLJIT LICENCE TEXT" >"$qt/src/3rdparty/pcre2/LICENCE-SLJIT"
echo "ZLIB LICENCE TEXT" >"$qt/src/3rdparty/zlib/LICENSE"
echo "FREETYPE POINTER" >"$qt/src/3rdparty/freetype/LICENSE.txt"
echo "FTL TEXT" >"$qt/src/3rdparty/freetype/docs/FTL.TXT"
echo "SIPHASH CC0 TEXT" >"$qt/src/corelib/tools/LICENSE.siphash"
# As Qt writes them: a list in one file, a raw line break inside a string.
cat >"$qt/src/3rdparty/pcre2/qt_attribution.json" <<'JSON'
[
  {"Id": "pcre2", "Name": "PCRE2", "License": "BSD 3-clause", "LicenseId": "BSD-3-Clause",
   "LicenseFile": "LICENCE", "Copyright": "Copyright (c) 1997-2022 University of Cambridge
Copyright (c) 2010-2022 Zoltan Herczeg"},
  {"Id": "pcre2-sljit", "Name": "PCRE2 - Stack-less Just-In-Time Compiler",
   "LicenseId": "BSD-2-Clause", "LicenseFile": "LICENCE-SLJIT", "Copyright": "Zoltan Herczeg"}
]
JSON
cat >"$qt/src/3rdparty/zlib/qt_attribution.json" <<'JSON'
{"Id": "zlib", "Name": "Data Compression Library (zlib)", "LicenseId": "Zlib",
 "LicenseFile": "LICENSE", "Copyright": "(C) 1995-2022 Jean-loup Gailly and Mark Adler"}
JSON
cat >"$qt/src/3rdparty/freetype/qt_attribution.json" <<'JSON'
{"Id": "freetype", "Name": "FreeType 2", "LicenseId": "FTL OR GPL-2.0",
 "LicenseFile": "LICENSE.txt", "Copyright": "Copyright 2006-2021 by David Turner"}
JSON
cat >"$qt/src/corelib/tools/qt_attribution.json" <<'JSON'
{"Id": "siphash", "Name": "SipHash Algorithm", "LicenseId": "CC0-1.0",
 "LicenseFile": "LICENSE.siphash", "Copyright": "(C) 2012-2014 Jean-Philippe Aumasson"}
JSON
printf 'cve-2023-32762.diff\nupstream_Add-HPPA-detection.patch\n' >"$work/patches"
if ! "$python" "$script" collect "$qt" "$work/kept" --source-version 6.4.2+dfsg-10 \
  --patches "$work/patches" >"$work/collect.log" 2>&1; then
  cat "$work/collect.log"
  fail "collect failed"
fi
[ -f "$work/kept/src/3rdparty/freetype/docs/FTL.TXT" ] || fail "collect left out the file the licence points to"

cat >"$work/exe.map" <<'MAP'
Archive member included to satisfy reference by file (symbol)

/qt/lib/libQt6Core.a(qhash.cpp.obj)
                              CMakeFiles/quendrelproject.dir/quendrelproject.cpp.obj (qHash)
/qt/lib/libQt6BundledPcre2.a(pcre2_compile.c.obj)
                              /qt/lib/libQt6Core.a(qregularexpression.cpp.obj) (pcre2_compile_16)
/qt/lib/libQt6Widgets.a(qwidget.cpp.obj) CMakeFiles/x.obj (QWidget::QWidget)
/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++.a(eh_personality.o)
                              /tmp/cc.o (__gxx_personality_seh0)
/usr/x86_64-w64-mingw32/lib/libwinpthread.a(libwinpthread_la-thread.o)
                              /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++.a(thread.o) (pthread_create)
/usr/x86_64-w64-mingw32/lib/libmingwex.a(lib64_libmingwex_a-mingw_vfprintf.o)
                              /tmp/cc.o (__mingw_vfprintf)
/usr/x86_64-w64-mingw32/lib/libkernel32.a(dkgibs00123.o)
                              /tmp/cc.o (GetLastError)

Discarded input sections

 .text          0x0000000000000000        0x0 /qt/lib/libQt6BundledZLIB.a(adler32.c.obj)
/qt/lib/libQt6BundledFreetype.a(ftbase.c.obj)

Memory Configuration
LOAD /qt/lib/libQt6BundledZLIB.a
MAP

# What the linker took: PCRE2 with its JIT, and SipHash through QHash;
# neither zlib nor FreeType, which only the discarded sections mention.
got=$("$python" "$script" list --attributions "$work/kept" --link-map "$work/exe.map" | tr '\n' ' ')
[ "$got" = "pcre2 pcre2-sljit siphash " ] || fail "the parts in the program are '$got'"

cat >"$work/gcc-copyright" <<'TEXT'
Preamble.

GCC RUNTIME LIBRARY EXCEPTION

Version 3.1, 31 March 2009

The availability of this Exception does not imply any general
presumption that third-party software is unaffected by the copyleft
requirements of the license of GCC.


libquadmath/*.[hc]: NOT PART OF THE EXCEPTION
TEXT
echo "MINGW-W64 COPYRIGHT TEXT" >"$work/mingw-copyright"
notices=$work/THIRD-PARTY-NOTICES.txt
if ! "$python" "$script" write --attributions "$work/kept" --link-map "$work/exe.map" \
  --program quendrelproject --display-name "Event-Handler am Beispiel CÄSAR-Chiffre" --version 1.0 \
  --gcc-copyright "$work/gcc-copyright" --mingw-copyright "$work/mingw-copyright" \
  -o "$notices" >"$work/write.log" 2>&1; then
  cat "$work/write.log"
  fail "write failed"
fi
[ "$(head -c 3 "$notices" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "the notices do not start with a byte order mark"
[ "$(grep -c $'\r$' "$notices")" = "$(wc -l <"$notices")" ] || fail "not every line ends in CR LF"
text=$(tr -d '\r' <"$notices")
for want in "Hinweise zu Komponenten Dritter" "Qt Core" "Qt Widgets" "6.4.2+dfsg-10" \
  "cve-2023-32762.diff" "upstream_Add-HPPA-detection.patch" "scripts/windows/build-qt.sh" \
  "PCRE2 LICENCE TEXT" "SLJIT LICENCE TEXT" "Zoltan Herczeg" "SIPHASH CC0 TEXT" \
  "GCC RUNTIME LIBRARY EXCEPTION" "libstdc++" "libwinpthread" "libmingwex" \
  "MINGW-W64 COPYRIGHT TEXT" "LGPL-3 TEXT" "GPL-3 TEXT"; do
  grep -qF -- "$want" <<<"$text" || fail "the notices lack '$want'"
done
for unwanted in "ZLIB LICENCE TEXT" "FTL TEXT" "FreeType" "NOT PART OF THE EXCEPTION" "Qt GUI" \
  "libkernel32"; do
  grep -qF -- "$unwanted" <<<"$text" && fail "the notices name '$unwanted', which is not in the program"
done

# A part of Qt that the script cannot place, and a map of something else.
mkdir -p "$work/kept/src/3rdparty/newpart"
echo '{"Id": "newpart", "Name": "New Part", "LicenseId": "MIT"}' \
  >"$work/kept/src/3rdparty/newpart/qt_attribution.json"
if "$python" "$script" write --attributions "$work/kept" --link-map "$work/exe.map" --program p \
  --display-name d --version 1 -o "$work/x.txt" >"$work/unknown.log" 2>&1; then
  fail "an unknown attribution entry was let through"
fi
grep -q newpart "$work/unknown.log" || fail "the unknown entry is not named: $(cat "$work/unknown.log")"
rm -r "$work/kept/src/3rdparty/newpart"
grep -v Qt6Core "$work/exe.map" >"$work/other.map"
if "$python" "$script" write --attributions "$work/kept" --link-map "$work/other.map" --program p \
  --display-name d --version 1 -o "$work/x.txt" >/dev/null 2>&1; then
  fail "a map without Qt Core was taken for the program's"
fi

[ "$failures" -eq 0 ] && echo "ok: the notices name what the map shows linked, with each licence"
[ "$failures" -eq 0 ]
