// The answer to one call through the command bridge: a JSON value, raw bytes
// (an octet stream for the page), or one message string that the page's
// promise is rejected with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrane {

struct Answer {
    enum class Kind { value, bytes, error };
    Kind kind = Kind::value;
    std::string text;  // JSON text of the value, or the message
    std::vector<std::uint8_t> bytes;

    static Answer json(std::string json_text) { return {Kind::value, std::move(json_text), {}}; }
    static Answer null() { return json("null"); }
    static Answer raw(std::vector<std::uint8_t> data) { return {Kind::bytes, {}, std::move(data)}; }
    static Answer error(std::string message) { return {Kind::error, std::move(message), {}}; }
};

// Answers a call once; callable from any thread. Later calls are ignored.
using Respond = std::function<void(Answer)>;

}  // namespace kestrane
