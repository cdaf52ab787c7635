#!/usr/bin/env bash
# Printer figures in the printer lab's namespaces (scripts/netns/printers-lab.sh):
# discovery wall time (goal: at most 2.6 s; the 2.5 s browse is the floor) and
# the send latency of a 4 KB receipt. Needs root and the test build; prints
# figures and never fails.
set -uo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
build=${KESTRANE_SHELL_TEST_BUILD:-$root/build/shell-test}
bin=$build/tests/printers
if [ "$(id -u)" -ne 0 ]; then
  echo "printers: skipped (needs root for network namespaces)"; exit 0
fi
if [ ! -x "$bin/printers_netns_bench" ] || [ ! -x "$bin/fake_escpos_printer" ]; then
  echo "printers: needs the test build (make shell-test)"; exit 0
fi
source "$root/scripts/netns/printers-lab.sh"
trap lab_down EXIT
trap 'exit 130' INT TERM
if ! lab_up "$bin/fake_escpos_printer" || ! lab_check_shop; then
  echo "printers: the lab did not come up"; exit 0
fi
ip netns exec "$LAB_SHOP" timeout 120 "$bin/printers_netns_bench" "${DISCOVERIES:-3}" "${SENDS:-50}" ||
  echo "printers: the bench did not finish"
exit 0
