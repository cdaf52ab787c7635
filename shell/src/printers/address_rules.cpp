/*
 * Turns host text and a port into a checked IPv4 address, or into a message naming the value
 * refused. Trimming decodes whole UTF-8 characters from either end, so a multi-byte space such as
 * U+00A0 goes as one unit.
 */
#include "printers/address_rules.h"

#include <string>

#include "core/utf8.h"

namespace kestrane::printers {

namespace {

bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

bool is_printer_port(std::uint16_t port) {
    // Both ends count: 9100 and 9109 pass, 9110 does not.
    return port >= kFirstPrinterPort && port <= kLastPrinterPort;
}

std::string_view trim_unicode_whitespace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto c = decode_utf8_at(text, begin);
        if (!c || !is_white_space(c->value)) {
            break;
        }
        begin += c->length;
    }
    std::size_t end = text.size();
    // Text of white space alone leaves `begin` at its size, so this loop does not run and the view
    // is empty.
    while (end > begin) {
        const auto c = decode_utf8_before(text, end);
        if (!c || !is_white_space(c->value)) {
            break;
        }
        end -= c->length;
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
