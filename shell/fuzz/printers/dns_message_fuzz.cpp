// Multicast DNS packets as they arrive from the network: the parser must
// refuse or read every input, what it reads must survive being written back,
// and the resolver and name handling behind it must take whatever it read.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "printers/discovery.h"
#include "printers/dns_message.h"
#include "printers/mdns_browser.h"

using namespace kestrane::printers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto message = dns::parse_message({data, size});
    if (!message) {
        return 0;
    }
    const auto again = dns::parse_message(dns::build_query(message->questions));
    if (!again || again->questions != message->questions) {
        __builtin_trap();
    }
    MdnsResolver resolver(dns::name_from_text(kPrinterServiceType));
    for (const ResolvedService& service : resolver.take(*message)) {
        // The name goes to the page as JSON text; writing it must not throw.
        (void)nlohmann::json(printer_name_from_full_name(service.full_name)).dump();
    }
    (void)resolver.missing();
    return 0;
}
