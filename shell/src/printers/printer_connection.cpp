#include "printers/printer_connection.h"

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
    while (!bytes.empty()) {
        const net::IoResult written = connection.write_some_until(bytes, deadline);
        if (written.error) {
            if (written.error->interrupted) {
                continue;
            }
            return Error{written.error->text};
        }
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
    // One deadline for the whole blocked send, not one per partial write.
    const auto deadline = std::chrono::steady_clock::now() + kPrinterWriteTimeout;
    auto written = write_all(connection.value(), bytes, deadline);
    connection.value().close();
    if (!written) {
        return Error{"The printer stopped taking the receipt: " + written.error().message};
    }
    return success();
}

}  // namespace kestrane::printers
