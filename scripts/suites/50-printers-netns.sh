#!/usr/bin/env bash
# Printer commands against real sockets: stand-in ESC/POS printers and two
# independent mDNS responders (avahi-daemon, mdnsd) in network namespaces of
# our own (scripts/netns/printers-lab.sh). Needs root; otherwise every case is
# reported as skipped. Writes $RESULTS/printers-netns*.xml.
# expected: 25
# needs: shell-build
set -uo pipefail
root=${ROOT:?}
results=${RESULTS:?}
build=${KESTRANE_SHELL_TEST_BUILD:-$root/build/shell-test}
bin=$build/tests/printers
cases=(SendDeliversEveryByteUnchanged EmptyReceiptConnectsAndClosesWithoutBytes
  PrinterThatClosesAtOnceStopsTakingTheReceipt LargeSendFailsWithinTheWriteTimeOut/Stalled
  LargeSendFailsWithinTheWriteTimeOut/Trickling
  SwitchedOffPrinterDoesNotAnswerWithinAboutThreeSeconds ClosedPortAnswersTheSystemsRefusal
  AddressRulesComeBeforeAnyConnection IdentityAnswersTheCleanedReplies
  BothRespondersAreHeardByTheBrowse SweepProbesTheOwnSlash24InBatchesOf64
  DiscoveryMergesBrowseAndSweep ConcurrentSendsToOnePrinterEachUseTheirOwnConnection
  OnlyAReceiptThePrinterTookCountsAsPrinted/AnswersItsStatus
  OnlyAReceiptThePrinterTookCountsAsPrinted/ReadsToTheEndAndCloses
  OnlyAReceiptThePrinterTookCountsAsPrinted/NeverReads
  OnlyAReceiptThePrinterTookCountsAsPrinted/ResetsAfter300Bytes)

skip_all() {
  echo "printers-netns: SKIPPED: $1"
  source "$root/scripts/lib/junit.sh"
  local c
  for c in "${cases[@]}"; do junit_skipped PrinterLab "$c" "$1"; done
  junit_write "$results/printers-netns.xml" PrinterLab
  exit 0
}

[ "$(id -u)" -eq 0 ] || skip_all "needs root to create network namespaces"

for tool in ip unshare avahi-daemon mdnsd dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "printers-netns: $tool is missing (scripts/setup installs it)"; exit 1; }
done
if [ ! -x "$bin/printers_netns_tests" ] || [ ! -x "$bin/fake_escpos_printer" ]; then
  cmake --build "$build" --target printers_netns_tests fake_escpos_printer || exit 1
fi

source "$root/scripts/netns/printers-lab.sh"
trap lab_down EXIT
trap 'exit 130' INT TERM

if ! lab_up "$bin/fake_escpos_printer"; then
  echo "printers-netns: the lab did not come up"; tail -n 20 "$LAB_DIR"/*.log; exit 1
fi
lab_check_shop || exit 1

run_in_shop() {  # run_in_shop XML FILTER
  ip netns exec "$LAB_SHOP" env KESTRANE_LAB_RECEIVED="$LAB_DIR/received" \
    timeout 120 "$bin/printers_netns_tests" --gtest_filter="$2" --gtest_output="xml:$1"
}

# Each write time-out case takes 10 s; they run beside the others.
run_in_shop "$results/printers-netns-stall.xml" '*WriteTimeOut*/Stalled' >"$LAB_DIR/stall.out" 2>&1 &
stall=$!
run_in_shop "$results/printers-netns-trickle.xml" '*WriteTimeOut*/Trickling' >"$LAB_DIR/trickle.out" 2>&1 &
trickle=$!
run_in_shop "$results/printers-netns.xml" '-*WriteTimeOut*'
status=$?
wait "$stall"
stall_status=$?
wait "$trickle"
trickle_status=$?
cat "$LAB_DIR/stall.out" "$LAB_DIR/trickle.out"
if [ $status -ne 0 ] || [ $stall_status -ne 0 ] || [ $trickle_status -ne 0 ]; then
  for log in "$LAB_DIR"/*.log; do echo "--- $log"; tail -n 30 "$log"; done
  exit 1
fi
