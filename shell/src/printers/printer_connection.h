// Connections to receipt printers and the raw send of a receipt.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "core/ipv4.h"
#include "core/result.h"
#include "platform/socket.h"

namespace kestrane::printers {

inline constexpr std::chrono::milliseconds kPrinterConnectTimeout{3000};
inline constexpr std::chrono::milliseconds kPrinterWriteTimeout{10000};
// How long a printer has, after the last byte, to answer the status query or close.
inline constexpr std::chrono::milliseconds kPrinterConfirmTimeout{5000};
// DLE EOT 1: the printer's status, answered with one byte once what came before is taken.
inline constexpr std::array<std::uint8_t, 3> kPrinterStatusQuery = {0x10, 0x04, 0x01};

// Opens a TCP connection with a 3 s connect time-out, a 10 s write time-out
// and Nagle's algorithm off.
Result<net::TcpConnection> connect_printer(Ipv4Address address, std::uint16_t port);

// Writes all bytes, continuing after partial writes and repeating interrupted
// ones; the error text of the write that failed, or "failed to write whole
// buffer" when a write accepted nothing. The whole send ends by `deadline`:
// a printer that keeps taking a few bytes cannot stretch it.
Result<void> write_all(net::TcpConnection& connection, std::span<const std::uint8_t> bytes,
                       std::chrono::steady_clock::time_point deadline);

// Blocking job: connects, writes the bytes exactly as given within one write
// time-out for the whole receipt, then asks the printer's status (DLE EOT 1) and
// ends its sending half. The receipt counts as printed only when the printer answers
// the status or closes the connection cleanly within the confirm time-out: bytes that
// only reached the local socket buffer (a printer that never reads, or one that resets
// the connection) are a failure. An empty receipt connects and closes. The address
// must have passed check_printer_address.
// After the whole receipt and the status query: ends the sending half and waits for a
// status byte or a clean close; a reset, an error or no answer is a failure.
Result<void> confirm_receipt(net::TcpConnection& connection);

Result<void> send_to_printer(Ipv4Address address, std::uint16_t port,
                             std::vector<std::uint8_t> bytes);

}  // namespace kestrane::printers
