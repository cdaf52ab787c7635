// The printer commands' JSON: their argument records, read from the call's
// arguments object, and their answers, written with keys in a fixed order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/result.h"
#include "printers/discovery.h"
#include "printers/printer_identity.h"

namespace kestrane::printers {

struct PrinterIdentifyArgs {
    std::string host;
    std::uint16_t port = 0;
};

struct PrinterSendArgs {
    std::string host;
    std::uint16_t port = 0;
    std::vector<std::uint8_t> data;
};

// Read `host` (any text), `port` (integer 0 to 65535) and, for a send, `data`
// (array of integers 0 to 255), in that order. The first missing or ill-typed
// argument refuses the call with a message naming it, the command and why.
Result<PrinterIdentifyArgs> read_printer_identify_args(const nlohmann::json& args);
Result<PrinterSendArgs> read_printer_send_args(const nlohmann::json& args);

// {"host", "port", "name", "source"} and {"maker", "model"}, in that order.
nlohmann::ordered_json to_json(const DiscoveredPrinter& printer);
nlohmann::ordered_json to_json(const PrinterIdentity& identity);
nlohmann::ordered_json to_json(const std::vector<DiscoveredPrinter>& printers);

}  // namespace kestrane::printers
