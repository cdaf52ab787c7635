#!/usr/bin/env bash
# The updater with real peers: key pairs and signatures made by the minisign
# tool, a throw-away CA made by openssl and a local HTTPS server on 127.0.0.1
# (GoogleTest, CTest label "updater-peers"). Writes $RESULTS/shell-updater*.xml.
set -euo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build="$root/build/shell-test"
[ -f "$build/CTestTestfile.cmake" ] || { echo "no test build at $build (make shell-test)"; exit 1; }
mkdir -p "$results"
ctest --test-dir "$build" -L updater-peers --output-on-failure --output-junit "$results/shell-updater-peers.xml"
