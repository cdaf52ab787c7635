// Reading a command's arguments from its JSON object, strictly: a missing key
// or a value of another type or range refuses the call before any work runs,
// with "invalid args `key` for command `name`: reason".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace kestrane {

class CommandArgs {
public:
    // Text that is not one JSON object reads as an object without keys.
    CommandArgs(std::string_view command, std::string_view arguments_json);

    [[nodiscard]] Result<std::string> text(std::string_view key) const;
    [[nodiscard]] Result<std::uint16_t> port(std::string_view key) const;
    [[nodiscard]] Result<std::vector<std::uint8_t>> bytes(std::string_view key) const;

private:
    [[nodiscard]] Error invalid(std::string_view key, const std::string& reason) const;
    [[nodiscard]] const nlohmann::json* find(std::string_view key) const;

    std::string command_;
    nlohmann::json arguments_;
};

// How a JSON value is named in a reason: "the text \"9100\"", "null", "9100.5".
std::string describe_json_value(const nlohmann::json& value);

}  // namespace kestrane
