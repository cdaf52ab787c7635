#!/usr/bin/env bash
# End-to-end tests of the built client (web/dist) in Debian's Chromium against the
# local service; the harness starts and stops both servers itself.
# shares: service-port web-port
# expected: 900
set -euo pipefail
cd "$ROOT/web"
export API_ORIGIN=${API_ORIGIN:-http://127.0.0.1:8787}
exec npx playwright test -c e2e/playwright.config.ts
