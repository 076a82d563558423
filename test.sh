#!/usr/bin/env bash
# Builds and runs the tests: ./test.sh [release|asan]
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

preset=${1:-release}
install_packages
build "$preset"
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)"
