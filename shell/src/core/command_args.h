// Reading a command's arguments from its JSON object, strictly: a missing key
// or a value of another type or range refuses the call before any work runs,
// with "invalid args `key` for command `name`: reason".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/result.h"

namespace kestrane {

class CommandArgs {
  public:
    // Text that is not one JSON object reads as an object without keys.
    CommandArgs(std::string_view command, std::string_view arguments_json);
    CommandArgs(const CommandArgs&) = delete;
    CommandArgs& operator=(const CommandArgs&) = delete;
    CommandArgs(CommandArgs&& other) noexcept;
    CommandArgs& operator=(CommandArgs&& other) noexcept;
    ~CommandArgs();

    [[nodiscard]] Result<std::string> text(std::string_view key) const;
    [[nodiscard]] Result<std::uint16_t> port(std::string_view key) const;
    [[nodiscard]] Result<std::vector<std::uint8_t>> bytes(std::string_view key) const;
    // A resource id, or any other whole number up to 2^53 that a page's numbers hold exactly.
    [[nodiscard]] Result<std::uint64_t> id(std::string_view key) const;

    // Whether the key is there with a value other than null.
    [[nodiscard]] bool given(std::string_view key) const;
    // The key's value as the page sent it, or null when absent.
    [[nodiscard]] const nlohmann::json* value(std::string_view key) const { return find(key); }
    [[nodiscard]] const nlohmann::json& object() const;
    [[nodiscard]] const std::string& command() const { return command_; }
    // Whether the text read was one JSON object.
    [[nodiscard]] bool read_one_object() const { return one_object_; }
    // The error for a key whose value the caller found wrong: "invalid args `key` for command
    // `name`: reason".
    [[nodiscard]] Error invalid(std::string_view key, const std::string& reason) const;

  private:
    [[nodiscard]] const nlohmann::json* find(std::string_view key) const;

    std::string command_;
    bool one_object_ = true;
    // The object's keys, except those whose value is an array of integers
    // from 0 to 255: a page's byte data (a million elements for a large
    // print job) is kept as bytes, which read far faster than a JSON value
    // of a million numbers is built and freed. Such an array becomes JSON
    // only when a caller asks for it as JSON. Reading is single-threaded.
    // Held by pointer so that this header needs only the JSON type's declaration: every
    // command file includes it, and most never touch a JSON value.
    std::unique_ptr<nlohmann::json> arguments_;
    mutable std::map<std::string, std::vector<std::uint8_t>, std::less<>> byte_arrays_;
};

// How a JSON value is named in a reason: "the text \"9100\"", "null", "9100.5".
std::string describe_json_value(const nlohmann::json& value);

}  // namespace kestrane
