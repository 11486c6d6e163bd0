#!/usr/bin/env bash
# The Turkish of the whole correct-sentence corpus (tests/correctcorpus.h: seeds 1–40 of 255
# exercises and the hand-written sentences, not only the seeded sample the test suite takes):
# every word a Turkish word of the dictionary, a name, or a word hunspell-tr (else the
# analyser) accepts, and no English word left. Run after `./run test` has built build/ (it
# installs the analyser there); the result goes into docs/turkish.md.
#   tools/turkish/corpus-sweep.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
CUMLEKUR_FULL_CORPUS=1 QT_QPA_PLATFORM=offscreen "$build/tests/tst_correctcorpus" turkishIsTurkish -maxwarnings 0
