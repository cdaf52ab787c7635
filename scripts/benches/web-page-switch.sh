#!/usr/bin/env bash
# Page switches in the running app, in Chromium: from a menu link's navigation to the destination
# painted whole (its rows or sections shown, nothing loading), first and second visit of each
# page (median of 5), with the longest main-thread task of the switch; each figure beside its goal.
node "$ROOT/scripts/benches/web-page-switch.mjs"
