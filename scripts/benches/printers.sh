#!/usr/bin/env bash
# Printer figures in the printer lab's namespaces (scripts/netns/printers-lab.sh):
# discovery wall time (goal: at most 2.6 s; the 2.5 s browse is the floor) and
# the send latency of a 4 KB receipt. Needs root and the test build; prints
# figures and never fails.
set -uo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
source "$root/scripts/benches/figures.sh"
name="printer discovery, wall time (median)"
goal="<= 2600 ms"
build=${KESTRANE_SHELL_TEST_BUILD:-$root/build/shell-test}
bin=$build/tests/printers
if [ "$(id -u)" -ne 0 ]; then
  figure "$name" "could not measure (needs root for network namespaces)" "$goal" misses; exit 0
fi
if [ ! -x "$bin/printers_netns_bench" ] || [ ! -x "$bin/fake_escpos_printer" ]; then
  figure "$name" "could not measure (needs the test build: make shell-test)" "$goal" misses; exit 0
fi
source "$root/scripts/netns/printers-lab.sh"
trap lab_down EXIT
trap 'exit 130' INT TERM
if ! lab_up "$bin/fake_escpos_printer" || ! lab_check_shop; then
  figure "$name" "could not measure (the lab did not come up)" "$goal" misses; exit 0
fi
out=$(ip netns exec "$LAB_SHOP" timeout 120 "$bin/printers_netns_bench" "${DISCOVERIES:-3}" "${SENDS:-50}")
echo "$out"
ms=$(sed -n 's/^printers: discovery median \([0-9.]*\) ms.*/\1/p' <<<"$out")
if [ -n "$ms" ]; then
  figure "$name" "$ms ms" "$goal" "$(at_most "$ms" 2600)"
else
  figure "$name" "could not measure (the bench did not finish)" "$goal" misses
fi
exit 0
