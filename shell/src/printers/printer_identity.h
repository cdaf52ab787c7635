// The ESC/POS identity query (GS I): who made the printer and which model it is.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/ipv4.h"
#include "core/result.h"
#include "platform/socket.h"

namespace kestrane::printers {

struct PrinterIdentity {
    std::optional<std::string> maker;
    std::optional<std::string> model;

    bool operator==(const PrinterIdentity&) const = default;
};

inline constexpr std::uint8_t kPrinterIdMaker = 66;
inline constexpr std::uint8_t kPrinterIdModel = 67;
inline constexpr std::chrono::milliseconds kPrinterReadTimeout{800};
inline constexpr std::size_t kPrinterIdReplyLimit = 80;

// Reduces a reply as read (NUL already removed) to printable text: one leading
// '_' dropped, only bytes 0x20 to 0x7E kept, spaces trimmed; none when empty.
std::optional<std::string> clean_printer_id_reply(std::span<const std::uint8_t> reply);

// Sends GS I n and reads the reply one byte at a time until a NUL, 80 bytes,
// the end of the connection, an error, or 800 ms after the query went out.
// Never fails: every problem gives none.
std::optional<std::string> query_printer_id(net::TcpConnection& connection, std::uint8_t n);

// Blocking job: connects, sets the 800 ms read time-out, asks for maker and
// model on one connection and closes. The address must have passed
// check_printer_address.
Result<PrinterIdentity> identify_printer(Ipv4Address address, std::uint16_t port);

}  // namespace kestrane::printers
