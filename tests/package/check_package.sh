#!/usr/bin/env bash
# Makes the Debian package with cpack and checks what a fresh machine needs
# of it: the control fields, the dependencies the program loads at run time,
# the exact list of files, that the desktop entry and the AppStream metainfo
# in it pass their validators, and that lintian finds no error and no
# warning in it.
# Usage: check_package.sh CPACK CPACK-CONFIG PROGRAM-NAME APP-ID VERSION
set -uo pipefail
cpack=$1 config=$2 name=$3 app_id=$4 version=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$cpack" -G DEB --config "$config" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not make the package"
  exit 1
fi
debs=("$work"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: want exactly one .deb, found: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = "education" ] || fail "Section is '$(field Section)'"
grep -Eq '^.+ <.+@.+>$' <<<"$(field Maintainer)" || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"

depends=$(field Depends)
echo "Depends: $depends"
# Linked libraries (found by dpkg-shlibdeps) and what is loaded without
# linking: platform plugins, the SVG icon engine, fonts, Qt's German texts.
names=$(sed -E 's/ *\([^)]*\)//g; s/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
  qt6-qpa-plugins libqt6svg6 fonts-liberation qt6-translations-l10n; do
  grep -Fqx "$package" <<<"$names" || fail "Depends lacks $package"
done
# A private call of Qt's ties the program to the Qt it was built against.
grep -Eq '(^|, )qt6-base-abi \(= [0-9.]+\)' <<<"$depends" || fail "Depends lacks qt6-base-abi (= version)"

# Exactly these files, under /usr, and nothing of the tests or headers.
expected=$(printf '%s\n' \
  "./usr/bin/$name" \
  "./usr/share/applications/$name.desktop" \
  "./usr/share/doc/$name/changelog.gz" \
  "./usr/share/doc/$name/copyright" \
  "./usr/share/man/man1/$name.1.gz" \
  "./usr/share/icons/hicolor/scalable/apps/$name.svg" \
  "./usr/share/metainfo/$app_id.metainfo.xml")
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $NF}' <<<"$listing" | sort)
if [ "$files" != "$(sort <<<"$expected")" ]; then
  fail "the files are:"
  echo "$files"
fi
grep -Eq "^-rwxr-xr-x .* \./usr/bin/$name$" <<<"$listing" || fail "the program is not executable"

# The files as installed.
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/$name.desktop"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
echo "desktop-file-validate:"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "StartupWMClass=$name" "$desktop" || fail "the desktop entry's StartupWMClass is not $name"
grep -qx "Icon=$name" "$desktop" || fail "the desktop entry's Icon is not $name"
echo "appstreamcli validate:"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$name.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $name.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo's licence is not MIT"
grep -q '^License: Expat$' "$root/usr/share/doc/$name/copyright" || fail "the copyright file names no MIT (Expat) licence"
zcat "$root/usr/share/doc/$name/changelog.gz" | head -n 1 | grep -q "^$name ($version) " ||
  fail "the changelog's newest entry is not $version"
zcat "$root/usr/share/man/man1/$name.1.gz" | grep -q "^\.TH .*\"$name $version\"" ||
  fail "the manual page is not that of $version"
# Addresses and licences that only hold a place.
if grep -rIlE 'example\.(org|com|net)|LicenseRef-proprietary|FIXME|TODO' "$root"; then
  fail "a placeholder is left in the files above"
fi

# Info-level tags are listed, not failed: German words that lintian's English
# spelling list takes for typos, and what Debian's own default build flags
# leave too (no bindnow, a .comment section).
echo "lintian:"
command -v lintian >/dev/null || fail "lintian is missing: run scripts/install-deps.sh test"
lint=$(lintian --display-info --pedantic "$deb" 2>&1 | grep -v 'running with root privileges')
[ -n "$lint" ] && echo "$lint"
if grep -E '^[EW]: ' <<<"$lint" >/dev/null; then
  fail "lintian reports errors or warnings"
fi

[ "$failures" -eq 0 ]
