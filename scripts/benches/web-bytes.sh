#!/usr/bin/env bash
# Bytes of JavaScript and CSS that the host page of the built client loads at
# start, uncompressed and Brotli-compressed. Prints figures; never fails.
cd "$ROOT/web" && node scripts/bench-web-bytes.mjs || echo "web-bytes: could not measure (exit $?)"
exit 0
