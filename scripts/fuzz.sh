#!/usr/bin/env bash
# Runs all fuzz targets side by side: scripts/fuzz.sh [seconds]
# What they learn is kept in build/fuzz/corpus, and what they find in build/fuzz/findings.
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
install_packages fuzz
build fuzz
cd "$root/build/fuzz"
mkdir -p findings

declare -A runs
for source in "$root"/fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    mkdir -p "corpus/$name"
    "bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -max_len=1024 \
        -dict="$root/fuzz/words.dict" -artifact_prefix="findings/$name-" "corpus/$name" \
        >"$name.log" 2>&1 &
    runs[$name]=$!
done

status=0
for name in "${!runs[@]}"; do
    if wait "${runs[$name]}"; then
        echo "$name: $(tail -n 1 "$name.log")"
    else
        tail -n 60 "$name.log" >&2
        status=1
    fi
done
exit $status
