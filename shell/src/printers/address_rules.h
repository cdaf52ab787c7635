// Which addresses the shell will open a printer connection to: a raw print
// port, a dotted IPv4 address and the shop's own private network.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ipv4.h"
#include "core/result.h"

namespace kestrane::printers {

inline constexpr std::uint16_t kFirstPrinterPort = 9100;
inline constexpr std::uint16_t kLastPrinterPort = 9109;

bool is_printer_port(std::uint16_t port);

// Removes Unicode white space (UTF-8) from both ends.
std::string_view trim_unicode_whitespace(std::string_view text);

// Checks the port, then the host (trimmed, strict dotted IPv4), then that the
// address lies on a private or link-local network. The first failing check
// gives the message.
Result<Ipv4Address> check_printer_address(std::string_view host, std::uint16_t port);

}  // namespace kestrane::printers
