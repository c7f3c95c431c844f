#!/usr/bin/env bash
# Installs the Debian packages that a fresh Debian 12 machine lacks for one
# purpose, and nothing more:
#   run   (default) build the program and run it
#   test  also build and run every test and benchmark, and the package checks
#   fuzz  build and run the fuzzer (the workbench alone, with clang)
#   windows  cross-build the Windows program, its setup program and its
#            tests, and run them under Wine (scripts/windows/build.sh)
# Quiet: one line per step; apt-get's own output goes to a log file that is
# shown when a step fails. Does nothing when every package is there. Without
# root and without sudo it names what is missing and how to install it.
# Usage: scripts/install-deps.sh [run|test|fuzz|windows]
set -euo pipefail

purpose=${1:-run}

# Compiler, build tools and Qt's development files (the private ones for the
# per-screen scale factor); `file`, which cpack needs to find the libraries
# the Debian package depends on.
build=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
  qt6-base-private-dev libgl-dev libxkbcommon-dev file)
# What the program loads at run time without linking it: the platform
# plugins, the SVG icon engine for its icon, the fonts its layout is measured
# for, and Qt's German texts.
run=(qt6-qpa-plugins libqt6svg6 fonts-liberation qt6-translations-l10n)
# clang with libclang-rt-14-dev brings libFuzzer and clang's sanitizer
# runtimes; llvm-14 brings llvm-symbolizer, for readable crash reports.
clang=(clang libclang-rt-14-dev llvm-14)
# The test suites and benchmarks, the X server for the tests on real X11 and
# its tools, the accessibility bus, the screen reader whose speech the tests
# check, xdotool to type as a person would, ImageMagick for the screenshots
# left for a person to look at, the package checks (with lintian), and
# German text nobody here wrote for the analysis to be measured on.
test=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format fortunes-de
  xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core at-spi2-core python3-pyatspi dbus
  dbus-daemon orca dpkg-dev desktop-file-utils appstream lintian)

# The Windows build: MinGW-w64 (posix threads), the host's Qt tools and
# Debian's qtbase source (dpkg-dev) for Qt for Windows, the icon's tools,
# NSIS for the setup program, wixl for the MSI and msitools to read it back,
# Python for the third-party notices, Qt's German texts and GoogleTest's
# sources to build in; Wine, an X server, its tools and the fonts Wine offers
# the program, for the tests.
windows=(build-essential cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev
  qt6-base-dev-tools qt6-translations-l10n googletest librsvg2-bin icoutils nsis wixl msitools
  python3 wine wine64 xvfb x11-utils xdotool xclip imagemagick fonts-liberation)

case $purpose in
  run) packages=("${build[@]}" "${run[@]}") ;;
  test) packages=("${build[@]}" "${run[@]}" "${clang[@]}" "${test[@]}") ;;
  fuzz) packages=(build-essential cmake ninja-build "${clang[@]}") ;;
  windows) packages=("${windows[@]}") ;;
  *)
    echo "usage: $0 [run|test|fuzz|windows]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package for '$purpose' is installed"
  exit 0
fi
echo "install-deps: ${#missing[@]} packages missing for '$purpose': ${missing[*]}"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: not root, and sudo is not installed. As root, run:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

log=${INSTALL_DEPS_LOG:-${TMPDIR:-/tmp}/install-deps.$(id -u).log}
: >"$log"
step() {
  local title=$1
  shift
  printf 'install-deps: %s ... ' "$title"
  if "$@" >>"$log" 2>&1; then
    echo done
  else
    echo failed
    echo "install-deps: the package manager said (all of it is in $log):" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}
export DEBIAN_FRONTEND=noninteractive
step "updating the package lists" "${as_root[@]}" apt-get update
step "installing ${#missing[@]} packages" \
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
