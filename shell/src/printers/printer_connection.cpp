/*
 * Delivers a receipt over one TCP connection and decides whether the printer took it.
 * send_to_printer connects, writes the receipt and then the status query through write_all, and
 * lets confirm_receipt settle the result. The order matters: the query must follow the receipt's
 * last byte, and the sending half may end only after both are written.
 */
#include "printers/printer_connection.h"

#include <array>
#include <string>

namespace kestrane::printers {

Result<net::TcpConnection> connect_printer(Ipv4Address address, std::uint16_t port) {
    auto connection = net::TcpConnection::connect(address, port, kPrinterConnectTimeout);
    if (!connection) {
        return Error{"The printer at " + address.to_string() +
                     " did not answer: " + connection.error().message};
    }
    if (auto timeout = connection.value().set_write_timeout(kPrinterWriteTimeout); !timeout) {
        return timeout.error();
    }
    // A connection that keeps Nagle's algorithm still prints, only later.
    (void)connection.value().set_no_delay();
    return connection;
}

Result<void> write_all(net::TcpConnection& connection, std::span<const std::uint8_t> bytes,
                       std::chrono::steady_clock::time_point deadline) {
    // If 600 of 1000 bytes are taken, the next round offers the last 400. An interrupted write is
    // repeated under the same deadline and so gains no time.
    while (!bytes.empty()) {
        const net::IoResult written = connection.write_some_until(bytes, deadline);
        if (written.error) {
            if (written.error->interrupted) {
                continue;
            }
            return Error{written.error->text};
        }
        // A write that takes nothing and reports no error ends the send, as repeating it could
        // loop without end.
        if (written.bytes == 0) {
            return Error{"failed to write whole buffer"};
        }
        bytes = bytes.subspan(written.bytes);
    }
    return success();
}

Result<void> send_to_printer(Ipv4Address address, std::uint16_t port,
                             std::vector<std::uint8_t> bytes) {
    auto connection = connect_printer(address, port);
    if (!connection) {
        return connection.error();
    }
    if (bytes.empty()) {
        connection.value().close();
        return success();
    }
    // One deadline for the whole blocked send, not one per partial write.
    const auto deadline = std::chrono::steady_clock::now() + kPrinterWriteTimeout;
    auto written = write_all(connection.value(), bytes, deadline);
    // The query gets what is left of the deadline: after 9 s spent on the receipt, 1 s.
    if (written) {
        written = write_all(connection.value(), kPrinterStatusQuery, deadline);
    }
    if (!written) {
        connection.value().close();
        return Error{"The printer stopped taking the receipt: " + written.error().message};
    }
    auto confirmed = confirm_receipt(connection.value());
    connection.value().close();
    return confirmed;
}

Result<void> confirm_receipt(net::TcpConnection& connection) {
    const std::string failed = "The printer did not confirm the receipt: ";
    // Ending our half first lets a printer that does not answer the query see the end of the
    // stream and close, which confirms the receipt too.
    if (auto ended = connection.shutdown_write(); !ended) {
        return Error{failed + ended.error().message};
    }
    if (auto timeout = connection.set_read_timeout(kPrinterConfirmTimeout); !timeout) {
        return Error{failed + timeout.error().message};
    }
    const auto deadline = std::chrono::steady_clock::now() + kPrinterConfirmTimeout;
    // Comes round again only after an interrupted read; other outcomes return at once.
    while (std::chrono::steady_clock::now() < deadline) {
        std::array<std::uint8_t, 1> status{};
        // The value of the status byte is not examined, only that the read ended without an error.
        const net::IoResult read = connection.read_some(status);
        if (read.error) {
            if (read.error->interrupted) {
                continue;
            }
            return Error{failed + read.error->text};
        }
        // A status byte: everything before the query has been taken. A clean close after
        // the end of the stream: the printer read to the end.
        return success();
    }
    return Error{failed + "no answer"};
}

}  // namespace kestrane::printers
