// What travels through the command bridge, page to shell: one text holding a
// small JSON header (the per-run key, the command name and the kind of body),
// a line break, and the body: the arguments object as JSON text, or raw bytes
// as Base64. The page's script engine hands strings across, not byte arrays;
// JSON stays as the text it already is, so a large argument is neither
// encoded nor copied on its way, and the engine writes Base64 in one step
// and hands it over as plain ASCII, which is what it converts fastest. And
// shell to page: the answer's envelope.
//
//   frame  = header "\n" body        (UTF-8, as the engine hands it over)
//   header = {"key": text, "cmd": text, "body": "json" | "bytes"}
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/answer.h"
#include "core/command_args.h"
#include "core/result.h"

namespace kestrane {

struct BridgeMessage {
    std::string key;
    std::string name;
    bool raw_body = false;
    std::string arguments_json = "{}";  // always a JSON object
    std::vector<std::uint8_t> bytes;    // the body when raw_body
    // The arguments as read while the frame was checked, so that a large body
    // is read once; none when the message was made rather than decoded.
    std::shared_ptr<const CommandArgs> arguments;
};

inline constexpr std::size_t max_header_size = std::size_t{64} * 1024;

// Refuses anything that is not exactly one well-formed frame: no line break
// within the header's size, a header that is not the object above, a JSON
// body that is not one object, a byte body that is not Base64. `expected_key`,
// when given, is compared with the header's key before the body is read, so a
// frame without the run's key costs no more than its header line.
Result<BridgeMessage> decode_bridge_message(
    std::string_view frame, std::optional<std::string_view> expected_key = std::nullopt);
std::string encode_bridge_message(const BridgeMessage& message);

// Standard Base64 with its padding, as a page's engine writes it: anything
// else (another character, a missing or misplaced "=", bits left over in the
// last character) refuses the text.
Result<std::vector<std::uint8_t>> bytes_from_base64(std::string_view text);
std::string base64_from_bytes(std::span<const std::uint8_t> bytes);

// A byte answer as text whose every character is one byte (U+0000 to U+00FF),
// written as UTF-8 for the page's engine.
std::string byte_text_from_bytes(std::span<const std::uint8_t> bytes);

// The key comparison takes the same time wherever the texts differ.
bool same_key(std::string_view expected, std::string_view given);

// The JSON envelope of an answer: {"ok":true,"value":...}, {"ok":false,
// "error":"..."}, or {"ok":true,"bytes":true} when the bytes travel beside it
// (as byte text, in "data").
std::string answer_envelope(const Answer& answer);

}  // namespace kestrane
