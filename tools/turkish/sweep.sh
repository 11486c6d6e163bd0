#!/usr/bin/env bash
# Checks every verb and noun of the bundled dictionary (not only the seeded sample the test
# suite takes) through the independent morphological analyser, and prints the result for
# docs/turkish.md. Run after `./run test` has built build/ (it installs the analyser there).
#   tools/turkish/sweep.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
CUMLEKUR_FULL_TURKISH_SWEEP=1 QT_QPA_PLATFORM=offscreen \
    "$build/tests/tst_turkish" everyVerbFormThroughTheAnalyser nounFormsThroughTheAnalyser -maxwarnings 0
