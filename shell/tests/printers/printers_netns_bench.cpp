// Figures for scripts/benches/printers.sh, measured inside the printer lab's
// shop namespace: discovery wall time and the send latency of a 4 KB receipt
// beside its reference. A send connects, writes the receipt and the status
// query, ends its sending half, waits for the printer's status byte and closes;
// the reference makes the same exchange with the same bytes over a bare
// blocking socket (one write, no time-outs or options), so the figure shows
// what the shell's send adds to the exchange itself.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "printers/discovery.h"
#include "printers/printer_connection.h"

using namespace kestrane::printers;
using kestrane::Ipv4Address;
using Clock = std::chrono::steady_clock;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The reference exchange: connect, write, end the sending half, read the
// status byte (or the close), close. False when any step failed.
bool bare_exchange(const Ipv4Address& printer, std::uint16_t port,
                   const std::vector<std::uint8_t>& bytes) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(printer.to_uint());
    bool done = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(bytes.size()) &&
                ::shutdown(fd, SHUT_WR) == 0;
    std::uint8_t status = 0;
    done = done && ::recv(fd, &status, 1, 0) >= 0;
    ::close(fd);
    return done;
}

template <typename Work>
double milliseconds(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int discoveries = argc > 1 ? std::atoi(argv[1]) : 3;
    const int sends = argc > 2 ? std::atoi(argv[2]) : 50;
    const Ipv4Address printer{{10, 77, 0, 21}};
    // The stand-in printer that answers the status query, as a working printer does.
    constexpr std::uint16_t port = 9100;

    std::vector<double> discovery;
    std::size_t found = 0;
    for (int i = 0; i < discoveries; ++i) {
        discovery.push_back(milliseconds([&] {
            const auto printers = discover_printers();
            found = printers ? printers.value().size() : 0;
        }));
    }

    const std::vector<std::uint8_t> receipt(4096, 0x41);
    std::vector<std::uint8_t> exchanged = receipt;
    exchanged.insert(exchanged.end(), kPrinterStatusQuery.begin(), kPrinterStatusQuery.end());
    std::vector<double> send;
    std::vector<double> bare;
    int failures = 0;
    int bare_failures = 0;
    for (int i = 0; i < sends; ++i) {
        send.push_back(milliseconds(
            [&] { failures += send_to_printer(printer, port, receipt).ok() ? 0 : 1; }));
        bare.push_back(milliseconds(
            [&] { bare_failures += bare_exchange(printer, port, exchanged) ? 0 : 1; }));
    }

    const double discovery_ms = median(discovery);
    std::printf(
        "printers: discovery median %.0f ms over %d runs (%zu printers found; goal <= 2600 ms)\n",
        discovery_ms, discoveries, found);
    std::printf("printers: send 4 KB receipt median %.3f ms over %d runs (%d failed)\n",
                median(send), sends, failures);
    std::printf(
        "printers: bare socket exchange median %.3f ms over %d runs (%d failed); send/bare ratio "
        "%.2f\n",
        median(bare), sends, bare_failures, median(bare) > 0 ? median(send) / median(bare) : 0.0);
    return 0;
}
