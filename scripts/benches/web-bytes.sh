#!/usr/bin/env bash
# Start weight of the sign-in route in Chromium, cold: JavaScript + CSS (raw and
# Brotli) and fonts fetched before the form is usable, each beside its goal.
cd "$ROOT/web" && node scripts/bench-web-bytes.mjs
