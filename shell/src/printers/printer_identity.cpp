/*
 * Asks a printer for its maker and model over one connection and cleans the replies into text. The
 * queries run one after the other, so the first reply has to be read before the second question
 * goes out. A missing answer leaves its field empty without failing the whole, while a failed
 * connect or time-out setting is an error.
 */
#include "printers/printer_identity.h"

#include <array>
#include <vector>

#include "printers/printer_connection.h"

namespace kestrane::printers {

// "_ AB-20 " becomes "AB-20", and a reply of blanks alone gives none. Underscores after the first
// byte stay.
std::optional<std::string> clean_printer_id_reply(std::span<const std::uint8_t> reply) {
    if (!reply.empty() && reply.front() == '_') {
        reply = reply.subspan(1);
    }
    std::string text;
    for (const std::uint8_t byte : reply) {
        if (byte >= 0x20 && byte <= 0x7E) {
            text.push_back(static_cast<char>(byte));
        }
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<std::string> query_printer_id(net::TcpConnection& connection, std::uint8_t n) {
    using Clock = std::chrono::steady_clock;
    const std::array<std::uint8_t, 3> query{0x1D, 0x49, n};
    if (!write_all(connection, query, Clock::now() + kPrinterWriteTimeout)) {
        return std::nullopt;
    }
    // One limit for the whole reply, checked between bytes, so a reply that trickles in does not
    // restart the 800 ms with each byte.
    const auto deadline = Clock::now() + kPrinterReadTimeout;
    std::vector<std::uint8_t> reply;
    while (Clock::now() < deadline && reply.size() < kPrinterIdReplyLimit) {
        std::array<std::uint8_t, 1> byte{};
        const net::IoResult read = connection.read_some(byte);
        // Whatever arrived before the stop is still cleaned and used.
        if (read.error || read.bytes == 0 || byte[0] == 0) {
            break;
        }
        reply.push_back(byte[0]);
    }
    return clean_printer_id_reply(reply);
}

Result<PrinterIdentity> identify_printer(Ipv4Address address, std::uint16_t port) {
    auto connection = connect_printer(address, port);
    if (!connection) {
        return connection.error();
    }
    if (auto timeout = connection.value().set_read_timeout(kPrinterReadTimeout); !timeout) {
        return timeout.error();
    }
    PrinterIdentity identity;
    identity.maker = query_printer_id(connection.value(), kPrinterIdMaker);
    identity.model = query_printer_id(connection.value(), kPrinterIdModel);
    connection.value().close();
    return identity;
}

}  // namespace kestrane::printers
