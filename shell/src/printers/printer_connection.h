// Connections to receipt printers and the raw send of a receipt.
#pragma once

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
// time-out for the whole receipt, reads nothing and closes. The address must have passed
// check_printer_address.
Result<void> send_to_printer(Ipv4Address address, std::uint16_t port,
                             std::vector<std::uint8_t> bytes);

}  // namespace kestrane::printers
