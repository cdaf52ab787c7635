#!/usr/bin/env bash
# Ranked HSN/SAC search in memory: median time per query over a 20,000-code directory,
# beside its goal. Prints figures; never fails.
cd "$ROOT/web" && node "$ROOT/scripts/benches/web-hsn-search.mjs" || echo "web-hsn-search: could not measure (exit $?)"
exit 0
