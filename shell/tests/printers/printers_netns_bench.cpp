// Figures for scripts/benches/printers.sh, measured inside the printer lab's
// shop namespace: discovery wall time and the send latency of a 4 KB receipt
// (connect, write, close), beside a bare connect and close to the same port.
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
    constexpr std::uint16_t port = 9104;

    std::vector<double> discovery;
    std::size_t found = 0;
    for (int i = 0; i < discoveries; ++i) {
        discovery.push_back(milliseconds([&] {
            const auto printers = discover_printers();
            found = printers ? printers.value().size() : 0;
        }));
    }

    const std::vector<std::uint8_t> receipt(4096, 0x41);
    std::vector<double> send;
    std::vector<double> bare;
    int failures = 0;
    for (int i = 0; i < sends; ++i) {
        send.push_back(milliseconds(
            [&] { failures += send_to_printer(printer, port, receipt).ok() ? 0 : 1; }));
        bare.push_back(milliseconds([&] {
            (void)kestrane::net::TcpConnection::connect(printer, port, kPrinterConnectTimeout);
        }));
    }

    const double discovery_ms = median(discovery);
    std::printf(
        "printers: discovery median %.0f ms over %d runs (%zu printers found; goal <= 2600 ms)\n",
        discovery_ms, discoveries, found);
    std::printf("printers: send 4 KB receipt median %.3f ms over %d runs (%d failed)\n",
                median(send), sends, failures);
    std::printf("printers: bare connect+close median %.3f ms; send/bare ratio %.2f\n", median(bare),
                median(bare) > 0 ? median(send) / median(bare) : 0.0);
    return 0;
}
