#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test headless.
# ZV_SANITIZE=ON runs them in the sanitizer build (build-asan/) instead.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
source scripts/buildvars.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZV_BUILD_DIR" --output-on-failure --parallel "$(nproc)"
