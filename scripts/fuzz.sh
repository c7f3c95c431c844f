#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs the workbench target for a
# bounded time. Exits non-zero when the fuzzer finds a crash or a mismatch;
# the failing input is left in the build directory.
# Usage: scripts/fuzz.sh [seconds] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}

bash scripts/install-deps.sh fuzz
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUENDREL_FUZZ=ON -DQUENDREL_GUI=OFF -DQUENDREL_TESTS=OFF -DQUENDREL_BENCHMARKS=OFF
cmake --build "$build" --target workbench_fuzz

# A small seed corpus of the inputs that matter (Windows-1252 bytes): the
# fuzzer mutates from these and keeps what it finds beside them.
corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"
seed() { printf "$2" >"$corpus/seed-$1"; }
seed umlauts '\xc4pfel 12!'
seed sharp-s 'stra\xdfe'
seed blank-digit 'a 7'
seed line-break 'ab\r\ncd'
seed accent 'caf\xe9'
seed digits '0815'
seed removed '...!'
seed edges '/:@[`{\xff\x00'
seed prose 'Der K\xf6nig gr\xfc\xdft 3 M\xe4dchen, \xd6l & \xdcbung!\r\n9 B\xe4ren.'

symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ -x "$symbolizer" ]; then export ASAN_SYMBOLIZER_PATH="$symbolizer"; fi
"$build/fuzz/workbench_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus"
