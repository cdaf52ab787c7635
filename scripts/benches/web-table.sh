#!/usr/bin/env bash
# The business lists in Chromium against the local service (API_ORIGIN, for which the client is
# built): a page of 100 and of 1,000 invoices and a page of every other list of the menus, each
# beside a plain table of the same answer in the same run, and the typing latency in the invoice list's search
# box; each figure beside its goal. WEB_TABLE_RUNS sets the presses per list, WEB_TABLE_LISTS the
# lists timed (their keys, comma-separated; all by default).
node "$ROOT/scripts/benches/web-table.mjs"
