#!/usr/bin/env bash
# The statement page of a 2,000-line bank statement in Chromium: from the later of its two
# answers to the pile's table painted, median of 5, beside its goal.
node "$ROOT/scripts/benches/web-reconciliation.mjs"
