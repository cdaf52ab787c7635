/*
 * Converts IPv4 addresses between four octets, one 32-bit number and dotted text, and tests them
 * against the private and link-local ranges. The octet and number forms are exact inverses, and
 * text written from an address is accepted again by the strict parser.
 */
#include "core/ipv4.h"

namespace kestrane {

std::uint32_t Ipv4Address::to_uint() const {
    return (std::uint32_t{octets[0]} << 24U) | (std::uint32_t{octets[1]} << 16U) |
           (std::uint32_t{octets[2]} << 8U) | std::uint32_t{octets[3]};
}

Ipv4Address Ipv4Address::from_uint(std::uint32_t value) {
    return Ipv4Address{{static_cast<std::uint8_t>(value >> 24U),
                        static_cast<std::uint8_t>(value >> 16U),
                        static_cast<std::uint8_t>(value >> 8U), static_cast<std::uint8_t>(value)}};
}

std::string Ipv4Address::to_string() const {
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." +
           std::to_string(octets[2]) + "." + std::to_string(octets[3]);
}

std::optional<Ipv4Address> parse_dotted_ipv4(std::string_view text) {
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    Ipv4Address address;
    std::size_t pos = 0;
    for (std::size_t part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.') {
                return std::nullopt;
            }
            ++pos;
        }
        const std::size_t start = pos;
        unsigned value = 0;
        // Stopping after three digits keeps the value at 999 or less. A fourth digit stays unread
        // and fails the next check for a dot or the end.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 3) {
            value = value * 10 + static_cast<unsigned>(text[pos] - '0');
            ++pos;
        }
        const std::size_t digits = pos - start;
        // "0" passes, "01" does not.
        if (digits == 0 || value > 255 || (digits > 1 && text[start] == '0')) {
            return std::nullopt;
        }
        address.octets[part] = static_cast<std::uint8_t>(value);
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return address;
}

bool is_private_network(Ipv4Address address) {
    const auto& o = address.octets;
    return o[0] == 10 || (o[0] == 172 && o[1] >= 16 && o[1] <= 31) || (o[0] == 192 && o[1] == 168);
}

bool is_printer_network(Ipv4Address address) {
    const auto& o = address.octets;
    return is_private_network(address) || (o[0] == 169 && o[1] == 254);
}

}  // namespace kestrane
