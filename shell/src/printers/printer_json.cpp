#include "printers/printer_json.h"

namespace kestrane::printers {

nlohmann::ordered_json to_json(const DiscoveredPrinter& printer) {
    nlohmann::ordered_json json;
    json["host"] = printer.host;
    json["port"] = printer.port;
    json["name"] = printer.name ? nlohmann::ordered_json(*printer.name) : nullptr;
    json["source"] = printer.source;
    return json;
}

nlohmann::ordered_json to_json(const PrinterIdentity& identity) {
    nlohmann::ordered_json json;
    json["maker"] = identity.maker ? nlohmann::ordered_json(*identity.maker) : nullptr;
    json["model"] = identity.model ? nlohmann::ordered_json(*identity.model) : nullptr;
    return json;
}

nlohmann::ordered_json to_json(const std::vector<DiscoveredPrinter>& printers) {
    auto json = nlohmann::ordered_json::array();
    for (const DiscoveredPrinter& printer : printers) {
        json.push_back(to_json(printer));
    }
    return json;
}

}  // namespace kestrane::printers
