#include "core/command_args.h"

namespace kestrane {
namespace {

// An integer within [0, max]; JSON fractions (even 9100.0) are not integers.
bool unsigned_at_most(const nlohmann::json& value, std::uint64_t max) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= max;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= 0 && static_cast<std::uint64_t>(number) <= max;
    }
    return false;
}

}  // namespace

std::string describe_json_value(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "the boolean " + value.dump();
        case nlohmann::json::value_t::string: {
            std::string text = value.get<std::string>();
            if (text.size() > 40) {
                text = text.substr(0, 40) + "...";
            }
            return "the text " + nlohmann::json(text).dump(
                                     -1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return value.dump();
    }
}

CommandArgs::CommandArgs(std::string_view command, std::string_view arguments_json)
    : command_(command),
      arguments_(nlohmann::json::parse(arguments_json, nullptr, /*allow_exceptions=*/false)) {
    if (!arguments_.is_object()) {
        arguments_ = nlohmann::json::object();
    }
}

Error CommandArgs::invalid(std::string_view key, const std::string& reason) const {
    return Error{"invalid args `" + std::string(key) + "` for command `" + command_ +
                 "`: " + reason};
}

const nlohmann::json* CommandArgs::find(std::string_view key) const {
    const auto found = arguments_.find(key);
    return found == arguments_.end() ? nullptr : &*found;
}

Result<std::string> CommandArgs::text(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!value->is_string()) {
        return invalid(key, "expected text, found " + describe_json_value(*value));
    }
    return value->get<std::string>();
}

Result<std::uint16_t> CommandArgs::port(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!unsigned_at_most(*value, 65535)) {
        return invalid(key,
                       "expected an integer from 0 to 65535, found " + describe_json_value(*value));
    }
    return static_cast<std::uint16_t>(value->get<std::uint64_t>());
}

Result<std::vector<std::uint8_t>> CommandArgs::bytes(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!value->is_array()) {
        return invalid(key, "expected an array of integers from 0 to 255, found " +
                                describe_json_value(*value));
    }
    std::vector<std::uint8_t> data;
    data.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        const auto& element = (*value)[i];
        if (!unsigned_at_most(element, 255)) {
            return invalid(key, "expected an integer from 0 to 255 at index " + std::to_string(i) +
                                    ", found " + describe_json_value(element));
        }
        data.push_back(static_cast<std::uint8_t>(element.get<std::uint64_t>()));
    }
    return data;
}

Result<std::uint64_t> CommandArgs::id(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!value->is_number_unsigned()) {
        return invalid(key, "expected a resource id, found " + describe_json_value(*value));
    }
    return value->get<std::uint64_t>();
}

bool CommandArgs::given(std::string_view key) const {
    const auto* value = find(key);
    return value != nullptr && !value->is_null();
}

}  // namespace kestrane
