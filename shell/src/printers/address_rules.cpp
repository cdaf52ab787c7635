#include "printers/address_rules.h"

#include <string>

namespace kestrane::printers {

namespace {

bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Decodes the UTF-8 sequence starting at `pos`; answers the code point and its
// length, or a length of 0 when the bytes there are not a valid sequence.
std::pair<char32_t, std::size_t> decode_at(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        return {lead, 1};
    }
    if ((lead & 0xE0U) == 0xC0) {
        length = 2;
        c = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0) {
        length = 3;
        c = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0) {
        length = 4;
        c = lead & 0x07U;
    } else {
        return {0, 0};
    }
    if (pos + length > text.size()) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0U) != 0x80) {
            return {0, 0};
        }
        c = (c << 6U) | (next & 0x3FU);
    }
    return {c, length};
}

// Start of the UTF-8 sequence that ends just before `end`.
std::size_t sequence_start_before(std::string_view text, std::size_t end) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80) {
        --start;
    }
    return start;
}

}  // namespace

bool is_printer_port(std::uint16_t port) {
    return port >= kFirstPrinterPort && port <= kLastPrinterPort;
}

std::string_view trim_unicode_whitespace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto [c, length] = decode_at(text, begin);
        if (length == 0 || !is_white_space(c)) {
            break;
        }
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = sequence_start_before(text, end);
        const auto [c, length] = decode_at(text, start);
        if (length != end - start || !is_white_space(c)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

Result<Ipv4Address> check_printer_address(std::string_view host, std::uint16_t port) {
    if (!is_printer_port(port)) {
        return Error{"Port " + std::to_string(port) + " is not a printer port (9100\u20139109)."};
    }
    const auto address = parse_dotted_ipv4(trim_unicode_whitespace(host));
    if (!address) {
        return Error{"\"" + std::string(host) + "\" is not a printer address on this network."};
    }
    if (!is_printer_network(*address)) {
        return Error{address->to_string() + " is not on the shop's own network."};
    }
    return *address;
}

}  // namespace kestrane::printers
