// Finding the receipt printers on the shop's network: an mDNS browse for raw
// print services beside a sweep of the computer's own /24 on port 9100.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ipv4.h"
#include "core/result.h"

namespace kestrane::printers {

struct DiscoveredPrinter {
    std::string host;  // dotted decimal
    std::uint16_t port = 0;
    std::optional<std::string> name;  // the mDNS instance name; none when only the sweep found it
    std::string source;               // "mdns", "sweep" or "mdns+sweep"

    bool operator==(const DiscoveredPrinter&) const = default;
};

inline constexpr std::string_view kPrinterServiceType = "_pdl-datastream._tcp.local.";
inline constexpr std::chrono::milliseconds kBrowseTime{2500};
inline constexpr std::uint16_t kSweepPort = 9100;
inline constexpr std::chrono::milliseconds kProbeTimeout{300};
inline constexpr std::size_t kProbeBatchSize = 64;

// The instance name in a resolved full name: the text before the first
// "._pdl-datastream" (all of it when absent), with every "\032" turned into a
// blank and bytes that are not UTF-8 replaced by U+FFFD.
std::string printer_name_from_full_name(std::string_view full_name);

// Browses for 2.5 s and answers one record (source "mdns") per IPv4 address of
// every resolved service, in the order found. Failures give an empty list.
std::vector<DiscoveredPrinter> browse_mdns_printers();

struct ProbeResult {
    Ipv4Address address;
    bool answered = false;
};

// Connects to port 9100 within 300 ms and closes at once without sending.
ProbeResult probe_printer_port(Ipv4Address address);

// The sweep's candidates for a local address: .1 to .254 of its /24 without
// the address itself, ascending; none unless it lies in 10/8, 172.16/12 or
// 192.168/16.
std::vector<Ipv4Address> sweep_candidates(Ipv4Address local);

// Called with each batch of candidates before its probes start.
using SweepBatchObserver = std::function<void(std::span<const Ipv4Address> batch)>;

// Probes the candidates in batches of at most 64 threads, one batch after the
// other, and answers those that accepted the connection, in the given order.
// Fails only when a thread cannot be started.
Result<std::vector<Ipv4Address>> probe_in_batches(const std::vector<Ipv4Address>& candidates,
                                                  const SweepBatchObserver& observer = {});

// The sweep of the computer's own /24 (found from its outbound IPv4 address).
Result<std::vector<Ipv4Address>> sweep_local_network(const SweepBatchObserver& observer = {});

// Merges the browse and sweep findings: mDNS records that pass the address
// check, the later one winning per address and port; then each sweep address
// marks the record on port 9100 as "mdns+sweep" or adds a "sweep" record.
// Ordered by address (as a number), then port.
std::vector<DiscoveredPrinter> merge_discovered_printers(
    const std::vector<DiscoveredPrinter>& mdns_records,
    const std::vector<Ipv4Address>& sweep_addresses);

// Blocking job: browse on a thread of its own while this thread sweeps, then
// merge. Fails only when a thread cannot be started, with the system's text.
Result<std::vector<DiscoveredPrinter>> discover_printers();

}  // namespace kestrane::printers
