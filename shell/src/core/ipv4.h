// IPv4 addresses as the printer code handles them: four octets, printed in
// dotted decimal, compared as one unsigned number taken octet by octet.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

struct Ipv4Address {
    std::array<std::uint8_t, 4> octets{};

    // The address as a number whose most significant byte is the first octet.
    [[nodiscard]] std::uint32_t to_uint() const;
    static Ipv4Address from_uint(std::uint32_t value);

    [[nodiscard]] std::string to_string() const;

    auto operator<=>(const Ipv4Address&) const = default;
};

// Strict dotted decimal: exactly four parts of one to three digits, each 0 to
// 255, no leading zero in a part of two or more digits, at most 15 characters,
// nothing else around it.
std::optional<Ipv4Address> parse_dotted_ipv4(std::string_view text);

// 10/8, 172.16/12, 192.168/16: the networks whose /24 the sweep may cover.
bool is_private_network(Ipv4Address address);

// The private networks above plus the link-local 169.254/16: where a printer may be.
bool is_printer_network(Ipv4Address address);

}  // namespace kestrane
