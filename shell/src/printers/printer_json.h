// The printer commands' answers as JSON text, written with keys in a fixed order.
// (Their arguments are read by the command bridge's argument reader.)
#pragma once

#include <string>
#include <vector>

#include "printers/discovery.h"
#include "printers/printer_identity.h"

namespace kestrane::printers {

// {"host", "port", "name", "source"} and {"maker", "model"}, in that order.
std::string to_json(const DiscoveredPrinter& printer);
std::string to_json(const PrinterIdentity& identity);
std::string to_json(const std::vector<DiscoveredPrinter>& printers);

}  // namespace kestrane::printers
