#!/usr/bin/env bash
# The list table in Chromium: re-render of 100 and 1,000 rows after a sort beside
# a reference doing the same navigation and fetch, and the typing latency in its
# search box; each figure beside its goal.
node "$ROOT/scripts/benches/web-table.mjs"
