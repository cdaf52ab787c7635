// Reading and writing the DNS messages of multicast DNS: questions and the
// PTR, SRV and A records that service discovery needs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ipv4.h"

namespace kestrane::printers::dns {

// A domain name as its labels, each kept as the raw bytes it was sent with.
using DnsName = std::vector<std::string>;

// "_pdl-datastream._tcp.local" → labels; a trailing dot is allowed.
DnsName name_from_text(std::string_view text);
// Labels joined by '.', without escaping.
std::string name_to_text(const DnsName& name);
// Names compare without regard to ASCII case.
bool same_name(const DnsName& a, const DnsName& b);
// A lower-case text form, for use as a map key.
std::string name_key(const DnsName& name);

enum RecordType : std::uint16_t {
    kTypeA = 1,
    kTypePtr = 12,
    kTypeTxt = 16,
    kTypeAaaa = 28,
    kTypeSrv = 33,
    kTypeAny = 255,
};
inline constexpr std::uint16_t kClassIn = 1;

struct Question {
    DnsName name;
    std::uint16_t type = 0;
    std::uint16_t klass = kClassIn;  // without the unicast-response bit
    bool operator==(const Question&) const = default;
};

struct Record {
    DnsName name;
    std::uint16_t type = 0;
    std::uint16_t klass = kClassIn;  // without the cache-flush bit
    std::uint32_t ttl = 0;
    // Filled for the types that discovery reads; empty for the others.
    DnsName target;                      // PTR: the instance; SRV: the host
    std::uint16_t port = 0;              // SRV
    std::optional<Ipv4Address> address;  // A
};

struct Message {
    std::uint16_t id = 0;
    std::uint16_t flags = 0;
    std::vector<Question> questions;
    std::vector<Record> records;  // answers, authority and additional, in order

    [[nodiscard]] bool is_response() const { return (flags & 0x8000U) != 0; }
};

// Parses one message; none when it is malformed (truncated, a label or name
// too long, a compression pointer that does not point backwards).
std::optional<Message> parse_message(std::span<const std::uint8_t> packet);

// A standard query (id 0, no flags) asking the given questions.
std::vector<std::uint8_t> build_query(const std::vector<Question>& questions);

}  // namespace kestrane::printers::dns
