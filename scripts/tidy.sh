#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the files whose paths match the arguments.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# Nothing is built here: clang only needs the commands, without GCC's precompiled headers and flags.
cmake -S . -B build-tidy -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level WARNING >/dev/null
sed -i 's/ -fpch-preprocess//; s/ -Wno-restrict//; s/ -Werror//' build-tidy/compile_commands.json
run-clang-tidy-22 -quiet -p build-tidy -j "${JOBS:-$(nproc)}" "${@:-$PWD/(src|tools)/}"
