#!/usr/bin/env bash
# Unit tests of the web client (Vitest in jsdom).
# heavy: the unit tests run on every core
set -euo pipefail
cd "$ROOT/web"
exec npx vitest run --reporter=default --reporter=junit --outputFile.junit="$RESULTS/web-unit.xml"
