#!/usr/bin/env bash
# The document canvas in Chromium: redraw of a 200-line invoice after new document data, as the
# editor's live preview hands it over on every keystroke; p95 and median over 100 redraws.
node "$ROOT/scripts/benches/web-document-canvas.mjs"
