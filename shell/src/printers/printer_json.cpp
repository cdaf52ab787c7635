#include "printers/printer_json.h"

namespace kestrane::printers {

namespace {

Error argument_error(std::string_view command, std::string_view key, std::string_view reason) {
    return Error{"Argument \"" + std::string(key) + "\" of " + std::string(command) + " " +
                 std::string(reason) + "."};
}

const nlohmann::json* find_argument(const nlohmann::json& args, std::string_view key) {
    if (!args.is_object()) {
        return nullptr;
    }
    const auto found = args.find(key);
    return found == args.end() ? nullptr : &*found;
}

Result<std::string> read_host(const nlohmann::json& args, std::string_view command) {
    const nlohmann::json* host = find_argument(args, "host");
    if (host == nullptr) {
        return argument_error(command, "host", "is missing");
    }
    if (!host->is_string()) {
        return argument_error(command, "host", "must be a text, not " + host->dump());
    }
    return host->get<std::string>();
}

Result<std::uint16_t> read_port(const nlohmann::json& args, std::string_view command) {
    const nlohmann::json* port = find_argument(args, "port");
    if (port == nullptr) {
        return argument_error(command, "port", "is missing");
    }
    if (port->is_number_unsigned() && port->get<std::uint64_t>() <= 65535) {
        return static_cast<std::uint16_t>(port->get<std::uint64_t>());
    }
    return argument_error(command, "port",
                          "must be an integer from 0 to 65535, not " + port->dump());
}

Result<std::vector<std::uint8_t>> read_data(const nlohmann::json& args,
                                            std::string_view command) {
    const nlohmann::json* data = find_argument(args, "data");
    if (data == nullptr) {
        return argument_error(command, "data", "is missing");
    }
    if (!data->is_array()) {
        return argument_error(command, "data", "must be an array of integers from 0 to 255, not " + data->dump());
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(data->size());
    for (const nlohmann::json& element : *data) {
        if (!element.is_number_unsigned() || element.get<std::uint64_t>() > 255) {
            return argument_error(command, "data",
                                  "must hold only integers from 0 to 255, not " + element.dump());
        }
        bytes.push_back(static_cast<std::uint8_t>(element.get<std::uint64_t>()));
    }
    return bytes;
}

}  // namespace

Result<PrinterIdentifyArgs> read_printer_identify_args(const nlohmann::json& args) {
    constexpr std::string_view command = "pos_printer_identify";
    auto host = read_host(args, command);
    if (!host) {
        return host.error();
    }
    auto port = read_port(args, command);
    if (!port) {
        return port.error();
    }
    return PrinterIdentifyArgs{std::move(host).value(), port.value()};
}

Result<PrinterSendArgs> read_printer_send_args(const nlohmann::json& args) {
    constexpr std::string_view command = "pos_printer_send";
    auto host = read_host(args, command);
    if (!host) {
        return host.error();
    }
    auto port = read_port(args, command);
    if (!port) {
        return port.error();
    }
    auto data = read_data(args, command);
    if (!data) {
        return data.error();
    }
    return PrinterSendArgs{std::move(host).value(), port.value(), std::move(data).value()};
}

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
