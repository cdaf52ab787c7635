#!/usr/bin/env bash
# Time to render a page of 100 rows x 12 columns in the list table in Chromium
# (median of several runs) beside a plain DOM table. Prints figures; never fails.
node "$ROOT/scripts/benches/web-table.mjs" || echo "web-table: could not measure (exit $?)"
exit 0
