#!/usr/bin/env bash
# Makes the Windows files on this Debian machine: installs what is missing,
# builds Qt for Windows once (scripts/windows/build-qt.sh, its longest step; a
# cache outside the work tree afterwards), cross-builds
# the program and its tests with MinGW-w64, and makes the setup program, the
# portable .zip and the MSI, each with the third-party notices. With --test
# it then runs every test under Wine.
# Usage: scripts/windows/build.sh [--test] [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/../.."

run_tests=no
if [ "${1:-}" = --test ]; then
  run_tests=yes
  shift
fi
build=${1:-build-win}
shift || true

bash scripts/install-deps.sh windows
scripts/windows/build-qt.sh
qt=$(scripts/windows/build-qt.sh --print-prefix)

echo "== the program for Windows, in $build =="
# -O2 as in the Linux build: at -O3 GCC 12 warns of overlapping copies inside
# std::string that cannot happen.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/x86_64-w64-mingw32.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
# Building the tests lists them by running them, under Wine: make its
# prefix first.
scripts/windows/wine-run.sh --prepare
cmake --build "$build"
(cd "$build" && cpack >cpack.log 2>&1) || {
  cat "$build/cpack.log"
  exit 1
}
cmake --build "$build" --target msi >"$build/msi.log" 2>&1 || {
  cat "$build/msi.log"
  exit 1
}
for file in "$build"/*-win64-setup.exe "$build"/*-win64.zip "$build"/*-win64.msi; do
  echo "made: $file ($(du -h "$file" | cut -f1))"
done

if [ "$run_tests" = yes ]; then
  echo "== the tests under Wine =="
  ctest --test-dir "$build" --output-on-failure -j2
fi
