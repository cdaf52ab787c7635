#!/usr/bin/env bash
# The document editor in Chromium against the local service (API_ORIGIN, for which the client is
# built): key press to the next painted frame in a line's description and quantity of a 200-line
# invoice, beside a plain input in the same page, and the work per key; p95 over
# DOCUMENT_KEYSTROKES (100) keys each, beside their goals.
node "$ROOT/scripts/benches/web-document-keystroke.mjs"
