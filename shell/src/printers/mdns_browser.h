// A small multicast DNS service browser of our own: it asks for one service
// type on every interface, follows the answers to each instance's SRV and A
// records (asking for those it was not given) and reports resolved services.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ipv4.h"
#include "core/result.h"
#include "platform/socket.h"
#include "printers/dns_message.h"

namespace kestrane::printers {

// An instance whose port and IPv4 addresses are known.
struct ResolvedService {
    std::string full_name;  // "Front Desk._pdl-datastream._tcp.local"
    std::uint16_t port = 0;
    std::vector<Ipv4Address> addresses;

    bool operator==(const ResolvedService&) const = default;
};

// What the browser has learnt about one service type, fed with every message
// heard. Kept apart from the socket so it can be tested on its own.
class MdnsResolver {
  public:
    explicit MdnsResolver(dns::DnsName service_type) : service_type_(std::move(service_type)) {}

    // Takes in the records of one message; answers the services that became
    // resolved or changed their port or addresses, in the order their
    // instances were first heard of.
    std::vector<ResolvedService> take(const dns::Message& message);

    // The questions still needed: SRV for instances without one, A for hosts
    // without an address.
    [[nodiscard]] std::vector<dns::Question> missing() const;

  private:
    struct Instance {
        dns::DnsName name;
        std::optional<dns::DnsName> host;
        std::uint16_t port = 0;
        std::optional<ResolvedService> reported;
    };

    dns::DnsName service_type_;
    std::vector<std::string> order_;             // instance keys in order first heard
    std::map<std::string, Instance> instances_;  // by name key
    std::map<std::string, std::vector<Ipv4Address>> hosts_;
};

// The browse service: one shared mDNS socket and a resolver for one type.
class MdnsServiceBrowser {
  public:
    using Clock = std::chrono::steady_clock;

    // Opens the mDNS socket; fails when no socket can be had.
    static Result<MdnsServiceBrowser> start();

    // Starts browsing the type ("_pdl-datastream._tcp.local.") by asking for it.
    Result<void> browse(std::string_view service_type);

    // Waits until `deadline` for the next resolved service; none on time-out.
    std::optional<ResolvedService> next_resolved(Clock::time_point deadline);

    // Releases the socket; nothing is waited for.
    void shutdown();

  private:
    explicit MdnsServiceBrowser(net::MdnsSocket socket) : socket_(std::move(socket)) {}
    void ask_what_is_missing(Clock::time_point now);

    net::MdnsSocket socket_;
    std::optional<MdnsResolver> resolver_;
    dns::DnsName service_type_;
    std::deque<ResolvedService> ready_;
    Clock::time_point next_browse_query_{};
    int browse_queries_sent_ = 0;
    std::map<std::string, Clock::time_point> last_asked_;
};

}  // namespace kestrane::printers
