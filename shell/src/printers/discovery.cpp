/*
 * Finds printers in two ways at once, an mDNS browse on its own thread and a connection sweep on
 * the calling thread, and merges both into one list. Browse records are checked against the
 * address rules only in the merge. A browse that fails merely adds nothing, while a thread that
 * cannot be started, for the browse or for a probe, makes the whole discovery return an error.
 */
#include "printers/discovery.h"

#include <exception>
#include <map>
#include <thread>
#include <utility>

#include "core/utf8.h"
#include "platform/socket.h"
#include "printers/address_rules.h"
#include "printers/mdns_browser.h"

namespace kestrane::printers {

std::string printer_name_from_full_name(std::string_view full_name) {
    // Without the marker, find() gives npos and substr() keeps the whole name.
    const auto end = full_name.find("._pdl-datastream");
    std::string_view instance = full_name.substr(0, end);
    std::string name;
    for (std::size_t i = 0; i < instance.size();) {
        // An escaped space is four characters, a backslash and 032, so
        // `Front\032Desk._pdl-datastream._tcp.local.` becomes `Front Desk`. Other escapes are
        // copied as they stand. Near the end substr() just returns fewer characters, which cannot
        // match.
        if (instance.substr(i, 4) == "\\032") {
            name.push_back(' ');
            i += 4;
        } else {
            name.push_back(instance[i]);
            ++i;
        }
    }
    return replace_invalid_utf8(name);
}

std::vector<DiscoveredPrinter> browse_mdns_printers() {
    auto browser = MdnsServiceBrowser::start();
    if (!browser) {
        return {};
    }
    if (!browser.value().browse(kPrinterServiceType)) {
        browser.value().shutdown();
        return {};
    }
    std::vector<DiscoveredPrinter> records;
    // One fixed deadline covers the whole loop, so a service that arrives late does not extend the
    // browse.
    const auto deadline = MdnsServiceBrowser::Clock::now() + kBrowseTime;
    while (MdnsServiceBrowser::Clock::now() < deadline) {
        const auto service = browser.value().next_resolved(deadline);
        if (!service) {
            break;
        }
        const std::string name = printer_name_from_full_name(service->full_name);
        // A service with two addresses gives two records with the same name and port.
        for (const Ipv4Address& address : service->addresses) {
            records.push_back({address.to_string(), service->port, name, "mdns"});
        }
    }
    browser.value().shutdown();
    return records;
}

ProbeResult probe_printer_port(Ipv4Address address) {
    // Nothing is sent: a connection made within the timeout counts as an answer, and it closes
    // when this object ends on return.
    auto connection = net::TcpConnection::connect(address, kSweepPort, kProbeTimeout);
    return ProbeResult{address, connection.ok()};
}

std::vector<Ipv4Address> sweep_candidates(Ipv4Address local) {
    if (!is_private_network(local)) {
        return {};
    }
    std::vector<Ipv4Address> candidates;
    for (unsigned last = 1; last <= 254; ++last) {
        Ipv4Address candidate = local;
        candidate.octets[3] = static_cast<std::uint8_t>(last);
        if (candidate != local) {
            candidates.push_back(candidate);
        }
    }
    return candidates;
}

Result<std::vector<Ipv4Address>> probe_in_batches(const std::vector<Ipv4Address>& candidates,
                                                  const SweepBatchObserver& observer) {
    std::vector<Ipv4Address> answering;
    for (std::size_t first = 0; first < candidates.size(); first += kProbeBatchSize) {
        // The last batch may be shorter: if the batch size were 100, 253 candidates would go as
        // 100, 100 and 53.
        const std::size_t count = std::min(kProbeBatchSize, candidates.size() - first);
        const std::span<const Ipv4Address> batch(candidates.data() + first, count);
        if (observer) {
            observer(batch);
        }
        // One slot per probe, written only by its own thread and read after the join.
        std::vector<char> answered(count, 0);
        std::vector<std::thread> threads;
        threads.reserve(count);
        std::optional<Error> start_failure;
        for (std::size_t i = 0; i < count && !start_failure; ++i) {
            try {
                threads.emplace_back([&answered, i, address = batch[i]] {
                    try {
                        // Neighbouring char elements may be written by different threads at once;
                        // the packed bits of a vector<bool> could not.
                        answered[i] = probe_printer_port(address).answered ? 1 : 0;
                    } catch (...) {
                        // An exception that left the thread's function would end the program, so a
                        // probe that throws counts as no answer.
                        answered[i] = 0;
                    }
                });
            } catch (const std::exception& e) {
                // Ends the start loop, but the threads already running still use `answered` and
                // must be joined before the return below; destroying a joinable std::thread would
                // also end the program.
                start_failure = Error{e.what()};
            }
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        if (start_failure) {
            // Answers from earlier batches are dropped as well; the caller gets the error alone.
            return *start_failure;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (answered[i] != 0) {
                answering.push_back(batch[i]);
            }
        }
    }
    return answering;
}

Result<std::vector<Ipv4Address>> sweep_local_network(const SweepBatchObserver& observer) {
    const auto local = net::outbound_local_address();
    if (!local) {
        // Having no outbound IPv4 address is not an error: the sweep succeeds with nothing found.
        return std::vector<Ipv4Address>{};
    }
    return probe_in_batches(sweep_candidates(*local), observer);
}

std::vector<DiscoveredPrinter> merge_discovered_printers(
    const std::vector<DiscoveredPrinter>& mdns_records,
    const std::vector<Ipv4Address>& sweep_addresses) {
    // Keyed by address and port, so one printer seen both ways becomes one entry, and the result
    // comes out ordered by that key.
    std::map<std::pair<std::uint32_t, std::uint16_t>, DiscoveredPrinter> merged;
    for (const DiscoveredPrinter& record : mdns_records) {
        const auto address = check_printer_address(record.host, record.port);
        if (!address) {
            continue;
        }
        // When two records share address and port, the later one replaces the earlier.
        merged.insert_or_assign({address.value().to_uint(), record.port}, record);
    }
    for (const Ipv4Address& address : sweep_addresses) {
        const auto key = std::make_pair(address.to_uint(), kSweepPort);
        if (const auto found = merged.find(key); found != merged.end()) {
            // Only the source changes, so the name learned by mDNS is kept. A record on a port
            // other than kSweepPort does not match and stays a separate entry.
            found->second.source = "mdns+sweep";
        } else {
            merged.emplace(
                key, DiscoveredPrinter{address.to_string(), kSweepPort, std::nullopt, "sweep"});
        }
    }
    std::vector<DiscoveredPrinter> printers;
    printers.reserve(merged.size());
    for (auto& [key, record] : merged) {
        printers.push_back(std::move(record));
    }
    return printers;
}

Result<std::vector<DiscoveredPrinter>> discover_printers() {
    std::vector<DiscoveredPrinter> mdns_records;
    bool browse_failed = false;
    std::thread browse;
    try {
        browse = std::thread([&mdns_records, &browse_failed] {
            try {
                mdns_records = browse_mdns_printers();
            } catch (...) {
                browse_failed = true;
            }
        });
    } catch (const std::exception& e) {
        return Error{e.what()};
    }
    auto swept = sweep_local_network();
    // Comes before every return below, because the browse thread writes to this function's locals.
    // The join also makes its writes visible here, so neither variable needs a lock.
    browse.join();
    if (!swept) {
        return swept.error();
    }
    if (browse_failed) {
        mdns_records.clear();
    }
    return merge_discovered_printers(mdns_records, swept.value());
}

}  // namespace kestrane::printers
