#!/usr/bin/env bash
# Makes the MSI package with wixl from the program's installed tree (what
# `cmake --install` puts there: the .exe, LICENSE.txt, THIRD-PARTY-NOTICES.txt)
# and the WiX source that CMake configured from
# packaging/windows/quendrelproject.wxs.in.
# Usage: make-msi.sh WXS TREE ICON VERSION OUTPUT.msi
#   VERSION as Windows Installer compares it: three numbers, 1.0.0
set -euo pipefail
wxs=$1 tree=$2 icon=$3 version=$4 out=$5
if ! [[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "make-msi: the version must be three numbers, not '$version'" >&2
  exit 2
fi
for file in quendrelproject.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  [ -f "$tree/$file" ] || {
    echo "make-msi: $tree/$file is missing" >&2
    exit 1
  }
done
# wixl finds files only by paths relative to where it runs.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -r "$tree" "$stage/tree"
cp "$icon" "$stage/program.ico"
cp "$wxs" "$stage/package.wxs"
out_dir=$(cd "$(dirname "$out")" && pwd)
(cd "$stage" && wixl -a x64 -D Tree=tree -D Icon=program.ico -D Version="$version" \
  -o package.msi package.wxs)
mv "$stage/package.msi" "$out_dir/$(basename "$out")"
