#!/usr/bin/env bash
# Builds and runs the sample program. ./run.sh --help lists its options.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release --target krssample
exec "$root/build/release/bin/krssample" "$@"
