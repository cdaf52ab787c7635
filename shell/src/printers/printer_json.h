// The printer commands' answers as JSON, written with keys in a fixed order.
// (Their arguments are read by the command bridge's argument reader.)
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "printers/discovery.h"
#include "printers/printer_identity.h"

namespace kestrane::printers {

// {"host", "port", "name", "source"} and {"maker", "model"}, in that order.
nlohmann::ordered_json to_json(const DiscoveredPrinter& printer);
nlohmann::ordered_json to_json(const PrinterIdentity& identity);
nlohmann::ordered_json to_json(const std::vector<DiscoveredPrinter>& printers);

}  // namespace kestrane::printers
