// JSON text of the values the commands answer with, written in one place: the JSON
// library's writer is a large template, and a command file that only answers a text or
// forwards a value it was given needs neither it nor the library's definitions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kestrane {

// Compact JSON text of a value; bytes of its texts that are not UTF-8 become U+FFFD.
std::string json_text(const nlohmann::json& value);
// A JSON string, as json_text writes it.
std::string json_string_text(std::string_view text);
// A JSON array of strings, as json_text writes it.
std::string json_strings_text(const std::vector<std::string>& texts);

}  // namespace kestrane
