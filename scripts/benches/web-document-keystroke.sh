#!/usr/bin/env bash
# The document editor in Chromium: one keystroke in a line of a 200-line invoice until the
# totals show the new figure, p95 over 100 keystrokes, beside its goal.
node "$ROOT/scripts/benches/web-document-keystroke.mjs"
