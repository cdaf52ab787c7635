#!/usr/bin/env bash
# JavaScript the sign-in route loads (uncompressed and Brotli), beside the total of
# every chunk of the built client. Prints figures; never fails.
node "$ROOT/scripts/benches/web-routes.mjs" || echo "web-routes: could not measure (exit $?)"
exit 0
