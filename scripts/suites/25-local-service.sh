#!/usr/bin/env bash
# Unit tests of the local service (Vitest against the real HTTP handler on loopback).
# expected: 40
set -euo pipefail
cd "$ROOT/local-service"
exec npx vitest run --reporter=default --reporter=junit --outputFile.junit="$RESULTS/local-service.xml"
