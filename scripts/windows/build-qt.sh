#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (static, MinGW-w64) once, from Debian's own
# qtbase source, into a cache folder outside the work tree; does nothing when
# that folder is complete. Qt's CMake files hold absolute paths, so the cache
# must stay where it was built: QUENDREL_WINDOWS_QT, by default
# /var/cache/quendrelproject/qt-<version>-x86_64-w64-mingw32-static.
# By far the longest step of the Windows build. Needs
# root (or sudo) for the packages, the deb-src entry and the default cache
# folder.
# Quiet: one line per step; the tools' own output goes to a log file in the
# cache's parent folder that is shown when a step fails.
# Usage: scripts/windows/build-qt.sh [--print-prefix]
#   --print-prefix  only print the folder Qt for Windows is (to be) in
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# Debian's own Python: a version manager's shim on PATH can take seconds to start.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# The host's Qt gives moc, rcc and uic to the cross build; the Windows Qt must
# be the same version, so its source is the host Qt's own source package.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
qt_version=6.4.2
prefix=${QUENDREL_WINDOWS_QT:-/var/cache/quendrelproject/qt-$qt_version-x86_64-w64-mingw32-static}
# Raised whenever the configuration below changes, so that an old cache is
# rebuilt rather than used.
config_id=1
if [ "${1:-}" = --print-prefix ]; then
  echo "$prefix"
  exit 0
fi
stamp="$prefix/quendrel-qt-complete"
# Qt's attribution and licence files, kept from its source for the program's
# third-party notices (scripts/windows/third_party_notices.py).
attributions="$prefix/share/qt-attributions"
ready() {
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$config_id" ] && [ -f "$attributions/SOURCE" ]
}
if ready; then
  echo "build-qt: Qt for Windows is ready in $prefix"
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "build-qt: needs root (or sudo) to install packages and add a deb-src entry" >&2
    exit 1
  fi
  as_root=(sudo)
fi

cache=$(dirname "$prefix")
"${as_root[@]}" mkdir -p "$cache"
[ -w "$cache" ] || "${as_root[@]}" chown "$(id -u):$(id -g)" "$cache"
# One build at a time (two work trees, or CI beside a session): the second
# waits, then finds the first one's Qt.
exec 9>"$cache/build-qt.lock"
if ! flock -n 9; then
  echo "build-qt: another build of Qt for Windows is running; waiting for it"
  flock 9
fi
if ready; then
  echo "build-qt: Qt for Windows is ready in $prefix"
  exit 0
fi
log="$cache/build-qt.log"
: >"$log"
work="$cache/qt-build-work"
started=$(date +%s)

step() {
  local title=$1
  shift
  printf 'build-qt: %s ... ' "$title"
  local t0
  t0=$(date +%s)
  if "$@" >>"$log" 2>&1; then
    echo "done ($(($(date +%s) - t0)) s)"
  else
    echo failed
    echo "build-qt: the last lines of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

export DEBIAN_FRONTEND=noninteractive
apt=("${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600)
packages=(g++-mingw-w64-x86-64-posix cmake ninja-build perl python3 dpkg-dev xz-utils
  qt6-base-dev qt6-base-dev-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  step "updating the package lists" "${apt[@]}" update
  step "installing ${#missing[@]} packages" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
  host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
fi
case $host_version in
  "$qt_version"+*) ;;
  *)
    echo "build-qt: the host's Qt is $host_version, not $qt_version; its tools would not match" >&2
    exit 1
    ;;
esac

# apt-get source needs a deb-src entry; Debian 12 ships only deb entries.
sources=/etc/apt/sources.list.d/quendrelproject-deb-src.sources
add_deb_src() {
  "${as_root[@]}" tee "$sources" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${apt[@]}" update
}
if ! apt-get source --print-uris "qt6-base=$host_version" >/dev/null 2>&1; then
  step "adding a deb-src entry for bookworm" add_deb_src
fi

fetch_source() {
  rm -rf "$work"
  mkdir -p "$work"
  cd "$work"
  apt-get source --download-only "qt6-base=$host_version"
  dpkg-source --skip-patches -x ./*.dsc qtbase
}
# Debian's fixes for security flaws (and its upstream back-ports), not its
# Debian-only changes: its cross patch would point the build at Debian's
# multiarch folders. The Direct2D platform plugin is left out of the build:
# the program uses the ordinary windows platform, and it would add a second
# copy of that plugin's code to compile.
apply_patches() {
  cd "$work/qtbase"
  local p
  : >"$work/applied-patches"
  grep -Ev '^\s*(#|$)' debian/patches/series | while read -r p; do
    case $p in
      cve-* | upstream_*)
        patch -p1 --forward <"debian/patches/$p"
        echo "$p" >>"$work/applied-patches"
        ;;
    esac
  done
  sed -i '/add_subdirectory(direct2d)/d' src/plugins/platforms/CMakeLists.txt
  touch "$work/source-ready"
}
prepare_source() {
  if [ ! -f "$work/source-ready" ] || [ "$(cat "$work/source-version" 2>/dev/null)" != "$host_version" ]; then
    step "fetching Debian's qtbase $host_version source" fetch_source
    step "applying Debian's security patches" apply_patches
    echo "$host_version" >"$work/source-version"
  else
    echo "build-qt: going on with the source and build in $work"
  fi
}
keep_attributions() {
  # A source unpacked by an older form of this script has no list yet.
  [ -f "$work/applied-patches" ] ||
    grep -E '^(cve-|upstream_)' "$work/qtbase/debian/patches/series" >"$work/applied-patches" || true
  "$python" "$here/third_party_notices.py" collect "$work/qtbase" "$attributions" \
    --source-version "$host_version" --patches "$work/applied-patches"
}

# A Qt built before its attribution files were kept: only those are added.
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$config_id" ]; then
  prepare_source
  step "keeping Qt's attribution and licence files" keep_attributions
  rm -rf "$work"
  echo "build-qt: Qt for Windows is ready in $prefix"
  exit 0
fi

# A build cut short (a lost session, a full disk) goes on where it stopped:
# the unpacked, patched source and the build folder are kept until the end.
rm -rf "$prefix"
prepare_source

# What the program and its tests need, and nothing more: Core, Gui, Widgets,
# Test, and the windows, minimal and offscreen platforms. Every third-party
# library is Qt's bundled copy, so nothing of the host leaks in.
#  - tabletevent: Debian's source lacks the wintab headers.
#  - opengl: off in full; with FEATURE_opengl alone, dynamic GL stays on.
#  - direct2d stays on: without it the static link misses the DirectWrite
#    font database.
configure() {
  cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_direct2d=ON \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
    -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_system_textmarkdownreader=OFF
}
step "configuring Qt $qt_version for x86_64-w64-mingw32 (static)" configure
jobs=${QUENDREL_JOBS:-$(nproc)}
step "building Qt for Windows (the longest step)" nice -n 5 cmake --build "$work/build" --parallel "$jobs"
step "installing it into $prefix" cmake --install "$work/build"
step "keeping Qt's attribution and licence files" keep_attributions
echo "$config_id" >"$stamp"
rm -rf "$work"
took=$(($(date +%s) - started))
echo "build-qt: Qt for Windows is ready in $prefix ($((took / 60)) min $((took % 60)) s, $(du -sh "$prefix" | cut -f1))"
