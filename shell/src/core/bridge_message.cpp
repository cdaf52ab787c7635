/*
 * Turns bridge frames into messages and back, and writes the envelope of an answer. Decoding goes
 * from cheap to costly: find the header line, parse it, compare the key, and only then read the
 * body as Base64 or as a JSON object. Each step returns an error at the first mismatch, so a
 * message that comes out has passed them all. The Base64 and byte-text helpers keep no state and
 * can be used on their own.
 */
#include "core/bridge_message.h"

#include <array>
#include <nlohmann/json.hpp>

namespace kestrane {
namespace {

constexpr std::string_view base64_alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits, or `not_base64` for a character outside the alphabet.
constexpr std::uint32_t not_base64 = 0x40;
// Real values run from 0 to 63 and leave bit 0x40 clear, so that one bit marks a foreign
// character. "=" is not in the alphabet and is marked too, which is how padding in the wrong place
// gets caught.
constexpr std::array<std::uint8_t, 256> base64_values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(not_base64);
    for (std::size_t i = 0; i < base64_alphabet.size(); ++i) {
        values[static_cast<std::uint8_t>(base64_alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return values;
}();

Error malformed(std::string_view why) {
    return Error{"malformed bridge message: " + std::string(why)};
}

}  // namespace

Result<BridgeMessage> decode_bridge_message(std::string_view frame,
                                            std::optional<std::string_view> expected_key) {
    // The extra character leaves room for the line break itself: a header of exactly
    // max_header_size bytes still passes, one byte more does not. The search never runs further
    // into a large body.
    const auto line_end = frame.substr(0, max_header_size + 1).find('\n');
    if (line_end == std::string_view::npos) {
        return malformed("no header line");
    }
    const std::string_view body = frame.substr(line_end + 1);
    // With exceptions off, a parse failure yields a discarded value, which is not an object and so
    // fails the next check.
    const auto header =
        nlohmann::json::parse(frame.substr(0, line_end), nullptr, /*allow_exceptions=*/false);
    // Exactly three members here, together with the three lookups below, rule out any additional
    // key.
    if (!header.is_object() || header.size() != 3) {
        return malformed("header is not an object of three keys");
    }
    const auto key = header.find("key");
    const auto name = header.find("cmd");
    const auto kind = header.find("body");
    if (key == header.end() || name == header.end() || kind == header.end() || !key->is_string() ||
        !name->is_string() || !kind->is_string()) {
        return malformed("header keys missing or not text");
    }
    BridgeMessage message;
    message.key = key->get<std::string>();
    // Must stay ahead of the body handling, so that a frame with another key costs no Base64
    // decoding or argument parsing.
    if (expected_key && !same_key(*expected_key, message.key)) {
        return malformed("not the run's key");
    }
    message.name = name->get<std::string>();
    const auto& body_kind = kind->get_ref<const std::string&>();
    if (body_kind == "bytes") {
        auto bytes = bytes_from_base64(body);
        if (!bytes) {
            return bytes.error();
        }
        // For a byte body `arguments` stays null and `arguments_json` keeps its default "{}";
        // callers tell the two kinds apart by raw_body.
        message.raw_body = true;
        message.bytes = std::move(bytes).value();
        return message;
    }
    if (body_kind != "json") {
        return malformed("unknown body kind");
    }
    // Read once here and then shared as const, so whoever runs the command can use the parsed
    // arguments without reading the text again.
    auto arguments = std::make_shared<const CommandArgs>(message.name, body);
    if (!arguments->read_one_object()) {
        return malformed("arguments are not one JSON object");
    }
    message.arguments = std::move(arguments);
    message.arguments_json = std::string(body);
    return message;
}

std::string encode_bridge_message(const BridgeMessage& message) {
    // dump() without indentation writes no raw line break, and one inside a string is escaped, so
    // the first "\n" in the frame is the one added below. The body comes from arguments_json; the
    // parsed `arguments` are not consulted.
    std::string frame = nlohmann::json{{"key", message.key},
                                       {"cmd", message.name},
                                       {"body", message.raw_body ? "bytes" : "json"}}
                            .dump();
    frame += '\n';
    frame += message.raw_body ? base64_from_bytes(message.bytes) : message.arguments_json;
    return frame;
}

// Decodes four characters into three bytes at a time and handles a padded last group separately.
// Empty text gives an empty array.
Result<std::vector<std::uint8_t>> bytes_from_base64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return malformed("bytes are not Base64");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // Looking at the last but one character is in range: text that is not empty has at least
        // four characters after the check above.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Written through a pointer into room made beforehand: growing the array
    // piece by piece made a megabyte several times slower.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 - padding);
    std::uint8_t* out = bytes.data();
    const auto* in = reinterpret_cast<const std::uint8_t*>(text.data());
    // The loop covers only groups without padding; a padded last group is left for the block
    // below.
    const std::size_t whole = text.size() - (padding == 0 ? 0 : 4);
    for (std::size_t i = 0; i < whole; i += 4) {
        const std::uint32_t a = base64_values[in[i]];
        const std::uint32_t b = base64_values[in[i + 1]];
        const std::uint32_t c = base64_values[in[i + 2]];
        const std::uint32_t d = base64_values[in[i + 3]];
        // Joining the four values with "or" lets one test find a foreign character in any of them.
        if (((a | b | c | d) & not_base64) != 0) {
            return malformed("bytes are not Base64");
        }
        const std::uint32_t group = (a << 18U) | (b << 12U) | (c << 6U) | d;
        *out++ = static_cast<std::uint8_t>(group >> 16U);
        *out++ = static_cast<std::uint8_t>(group >> 8U);
        *out++ = static_cast<std::uint8_t>(group);
    }
    if (padding != 0) {
        const std::uint8_t* last = in + whole;
        const std::uint32_t a = base64_values[last[0]];
        const std::uint32_t b = base64_values[last[1]];
        const std::uint32_t c = padding == 2 ? 0 : base64_values[last[2]];
        const std::uint32_t group = (a << 18U) | (b << 12U) | (c << 6U);
        // These are the bits of the group that no output byte takes, and they must be zero, so
        // that each byte sequence has one accepted spelling. "TWE=" gives the group 0x4D6100 and
        // the bytes 0x4D 0x61; "TWF=" gives 0x4D6140, whose low byte is not zero, and is refused.
        const std::uint32_t unused = padding == 2 ? 0xFFFFU : 0xFFU;
        if (((a | b | c) & not_base64) != 0 || (group & unused) != 0) {
            return malformed("bytes are not Base64");
        }
        *out++ = static_cast<std::uint8_t>(group >> 16U);
        if (padding == 1) {
            *out++ = static_cast<std::uint8_t>(group >> 8U);
        }
    }
    return bytes;
}

std::string base64_from_bytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Writes one group of four, taking six bits at a time from the top and filling up with "="
    // after the given number of characters.
    const auto put = [&text](std::uint32_t group, std::size_t characters) {
        for (std::size_t k = 0; k < 4; ++k) {
            text.push_back(k < characters ? base64_alphabet[(group >> (18 - 6 * k)) & 0x3FU] : '=');
        }
    };
    for (; i + 3 <= bytes.size(); i += 3) {
        put((std::uint32_t{bytes[i]} << 16U) | (std::uint32_t{bytes[i + 1]} << 8U) | bytes[i + 2],
            4);
    }
    // One byte left over needs two characters, two bytes need three: 0x4D alone becomes "TQ==".
    if (bytes.size() - i == 1) {
        put(std::uint32_t{bytes[i]} << 16U, 2);
    } else if (bytes.size() - i == 2) {
        put((std::uint32_t{bytes[i]} << 16U) | (std::uint32_t{bytes[i + 1]} << 8U), 3);
    }
    return text;
}

std::string byte_text_from_bytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    // A guess at the final size; the text grows past it when more than a quarter of the bytes are
    // 0x80 or above, up to twice the input.
    text.reserve(bytes.size() + bytes.size() / 4);
    for (const std::uint8_t byte : bytes) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            // Two-byte UTF-8 for U+0080 to U+00FF: 0xE9 becomes 0xC3 0xA9.
            text.push_back(static_cast<char>(0xC0U | (byte >> 6U)));
            text.push_back(static_cast<char>(0x80U | (byte & 0x3FU)));
        }
    }
    return text;
}

bool same_key(std::string_view expected, std::string_view given) {
    // Differing lengths are recorded at the start, since the loop runs over `expected` alone and
    // would not notice extra characters at the end of `given`.
    unsigned char difference = expected.size() == given.size() ? 0 : 1;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const unsigned char other = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
        // Differences are collected rather than returned at once; leaving the loop early would
        // make the time depend on where the texts part.
        difference |= static_cast<unsigned char>(static_cast<unsigned char>(expected[i]) ^ other);
    }
    return difference == 0;
}

std::string answer_envelope(const Answer& answer) {
    switch (answer.kind) {
        case Answer::Kind::value:
            // The text is inserted as it stands, so it must already be valid JSON.
            return R"({"ok":true,"value":)" + answer.text + "}";
        case Answer::Kind::bytes:
            return R"({"ok":true,"bytes":true})";
        case Answer::Kind::error:
            break;
    }
    // The replace handler puts U+FFFD in place of invalid UTF-8 in the message; the default
    // handler would throw and the page would get no answer from here.
    return nlohmann::json{{"ok", false}, {"error", answer.text}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kestrane
