#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the
# program. Idempotent: does nothing when every package is already there.
set -euo pipefail

# clang with libclang-rt-14-dev brings libFuzzer and clang's sanitizer
# runtimes; llvm-14 brings llvm-symbolizer, for readable crash reports.
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev llvm-14 clang-format
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev
  xvfb xauth x11-utils fonts-liberation fonts-dejavu-core
  # The screen-reader test: a private session bus, the AT-SPI bus and registry, and
  # Python's AT-SPI bindings to read the program's accessibility tree.
  dbus dbus-daemon at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
