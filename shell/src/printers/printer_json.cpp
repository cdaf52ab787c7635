/*
 * Turns discovered printers and printer identities into compact JSON text through ordered_json,
 * which keeps keys in insertion order.
 */
#include "printers/printer_json.h"

#include <nlohmann/json.hpp>

namespace kestrane::printers {
namespace {

nlohmann::ordered_json printer_object(const DiscoveredPrinter& printer) {
    nlohmann::ordered_json json;
    json["host"] = printer.host;
    json["port"] = printer.port;
    // An absent name becomes null instead of dropping the key, and wrapping the text in
    // ordered_json gives both arms of the conditional one type.
    json["name"] = printer.name ? nlohmann::ordered_json(*printer.name) : nullptr;
    json["source"] = printer.source;
    return json;
}

}  // namespace

std::string to_json(const DiscoveredPrinter& printer) {
    return printer_object(printer).dump();
}

std::string to_json(const PrinterIdentity& identity) {
    nlohmann::ordered_json json;
    json["maker"] = identity.maker ? nlohmann::ordered_json(*identity.maker) : nullptr;
    json["model"] = identity.model ? nlohmann::ordered_json(*identity.model) : nullptr;
    return json.dump();
}

std::string to_json(const std::vector<DiscoveredPrinter>& printers) {
    // Starting from an explicit array makes an empty list print as [] and not null.
    auto json = nlohmann::ordered_json::array();
    for (const DiscoveredPrinter& printer : printers) {
        json.push_back(printer_object(printer));
    }
    return json.dump();
}

}  // namespace kestrane::printers
