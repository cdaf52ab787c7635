#!/usr/bin/env bash
# The home dashboard in Chromium: from navigation to every section painted (median of 5), opened
# in the running app and with the app opened on it, and the JavaScript the reports area adds when
# it is first opened from another page (raw and Brotli), with the chart library fetched only then;
# each figure beside its goal.
node "$ROOT/scripts/benches/web-dashboard.mjs"
