#!/usr/bin/env bash
# Printer figures in the printer lab's namespaces (scripts/netns/printers-lab.sh):
# discovery wall time (goal: at most 2.6 s; the 2.5 s browse is the floor) and
# the send latency of a 4 KB receipt beside its reference. A send connects,
# writes the receipt and the status query, ends its sending half, waits for the
# printer's status byte and closes; the reference is the same exchange with the
# same bytes over a bare socket, so it compares like with like (goal: the send
# at most twice the reference).
# Needs root and the test build; prints figures and never fails.
set -uo pipefail
root=${ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
source "$root/scripts/benches/figures.sh"
name="printer discovery, wall time (median)"
goal="<= 2600 ms"
send_name="printer send of a 4 KB receipt (median)"
send_goal="<= 2 x the same exchange over a bare socket (connect, write the receipt and status query, read the status, close)"
# miss WHY: both figures could not be measured.
miss() {
  figure "$name" "could not measure ($1)" "$goal" misses
  figure "$send_name" "could not measure ($1)" "$send_goal" misses
}
build=${KESTRANE_SHELL_TEST_BUILD:-$root/build/shell-test}
bin=$build/tests/printers
if [ "$(id -u)" -ne 0 ]; then
  miss "needs root for network namespaces"; exit 0
fi
if [ ! -x "$bin/printers_netns_bench" ] || [ ! -x "$bin/fake_escpos_printer" ]; then
  miss "needs the test build: make shell-test"; exit 0
fi
source "$root/scripts/netns/printers-lab.sh"
trap lab_down EXIT
trap 'exit 130' INT TERM
if ! lab_up "$bin/fake_escpos_printer" || ! lab_check_shop; then
  miss "the lab did not come up"; exit 0
fi
out=$(ip netns exec "$LAB_SHOP" timeout 120 "$bin/printers_netns_bench" "${DISCOVERIES:-3}" "${SENDS:-50}")
echo "$out"
ms=$(sed -n 's/^printers: discovery median \([0-9.]*\) ms.*/\1/p' <<<"$out")
if [ -n "$ms" ]; then
  figure "$name" "$ms ms" "$goal" "$(at_most "$ms" 2600)"
else
  figure "$name" "could not measure (the bench did not finish)" "$goal" misses
fi
read -r send failed < <(sed -n 's/^printers: send 4 KB receipt median \([0-9.]*\) ms over [0-9]* runs (\([0-9]*\) failed).*/\1 \2/p' <<<"$out")
read -r bare bare_failed < <(sed -n 's/^printers: bare socket exchange median \([0-9.]*\) ms over [0-9]* runs (\([0-9]*\) failed).*/\1 \2/p' <<<"$out")
if [ -z "${send:-}" ] || [ -z "${bare:-}" ]; then
  figure "$send_name" "could not measure (the bench did not finish)" "$send_goal" misses
elif [ "$failed" != 0 ] || [ "$bare_failed" != 0 ]; then
  figure "$send_name" "could not measure ($failed sends and $bare_failed reference exchanges failed)" "$send_goal" misses
else
  figure "$send_name" "$send ms, reference $bare ms" "$send_goal" \
    "$(at_most "$send" "$(awk -v b="$bare" 'BEGIN { print 2 * b }')")"
fi
exit 0
