/*
 * Writes JSON values, single strings and string lists as compact text, all through one dump call
 * so they share the same replacement of invalid UTF-8.
 */
#include "core/json_text.h"

#include <nlohmann/json.hpp>

namespace kestrane {

std::string json_text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string json_string_text(std::string_view text) {
    return json_text(nlohmann::json(text));
}

std::string json_strings_text(const std::vector<std::string>& texts) {
    return json_text(nlohmann::json(texts));
}

}  // namespace kestrane
