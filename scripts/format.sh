#!/usr/bin/env bash
# Formats every source file; with --check, only reports those that need it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
if [[ ${1:-} == --check ]]; then mode=(--dry-run --Werror); else mode=(-i); fi
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
