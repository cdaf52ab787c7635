#include "core/bridge_message.h"

#include <nlohmann/json.hpp>

namespace kestrane {
namespace {

Error malformed(std::string_view why) {
    return Error{"malformed bridge message: " + std::string(why)};
}

}  // namespace

Result<BridgeMessage> decode_bridge_message(std::span<const std::uint8_t> frame) {
    if (frame.size() < 4) {
        return malformed("no header length");
    }
    const std::size_t header_size = std::size_t{frame[0]} | (std::size_t{frame[1]} << 8U) |
                                    (std::size_t{frame[2]} << 16U) | (std::size_t{frame[3]} << 24U);
    if (header_size > max_header_size || header_size > frame.size() - 4) {
        return malformed("header length out of range");
    }
    const auto header_bytes = frame.subspan(4, header_size);
    const auto body = frame.subspan(4 + header_size);

    const auto header = nlohmann::json::parse(header_bytes.begin(), header_bytes.end(), nullptr,
                                              /*allow_exceptions=*/false);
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
    message.name = name->get<std::string>();
    const auto& body_kind = kind->get_ref<const std::string&>();
    if (body_kind == "bytes") {
        message.raw_body = true;
        message.bytes.assign(body.begin(), body.end());
        return message;
    }
    if (body_kind != "json") {
        return malformed("unknown body kind");
    }
    const auto arguments =
        nlohmann::json::parse(body.begin(), body.end(), nullptr, /*allow_exceptions=*/false);
    if (!arguments.is_object()) {
        return malformed("arguments are not one JSON object");
    }
    message.arguments_json.assign(body.begin(), body.end());
    return message;
}

std::vector<std::uint8_t> encode_bridge_message(const BridgeMessage& message) {
    const std::string header = nlohmann::json{{"key", message.key},
                                              {"cmd", message.name},
                                              {"body", message.raw_body ? "bytes" : "json"}}
                                   .dump();
    std::vector<std::uint8_t> frame;
    const auto size = static_cast<std::uint32_t>(header.size());
    for (unsigned shift = 0; shift < 32; shift += 8) {
        frame.push_back(static_cast<std::uint8_t>(size >> shift));
    }
    frame.insert(frame.end(), header.begin(), header.end());
    if (message.raw_body) {
        frame.insert(frame.end(), message.bytes.begin(), message.bytes.end());
    } else {
        frame.insert(frame.end(), message.arguments_json.begin(), message.arguments_json.end());
    }
    return frame;
}

Result<std::vector<std::uint8_t>> bytes_from_byte_text(std::string_view utf8) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        if (lead < 0x80) {
            bytes.push_back(lead);
            continue;
        }
        // Two-byte forms of U+0080 to U+00FF only.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size() ||
            (static_cast<std::uint8_t>(utf8[i + 1]) & 0xC0U) != 0x80U) {
            return malformed("a character outside the byte range");
        }
        bytes.push_back(static_cast<std::uint8_t>(
            ((lead & 0x03U) << 6U) | (static_cast<std::uint8_t>(utf8[i + 1]) & 0x3FU)));
        ++i;
    }
    return bytes;
}

std::string byte_text_from_bytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 4);
    for (const std::uint8_t byte : bytes) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            text.push_back(static_cast<char>(0xC0U | (byte >> 6U)));
            text.push_back(static_cast<char>(0x80U | (byte & 0x3FU)));
        }
    }
    return text;
}

bool same_key(std::string_view expected, std::string_view given) {
    unsigned char difference = expected.size() == given.size() ? 0 : 1;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const unsigned char other = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
        difference |= static_cast<unsigned char>(static_cast<unsigned char>(expected[i]) ^ other);
    }
    return difference == 0;
}

std::string answer_envelope(const Answer& answer) {
    switch (answer.kind) {
        case Answer::Kind::value:
            return R"({"ok":true,"value":)" + answer.text + "}";
        case Answer::Kind::bytes:
            return R"({"ok":true,"bytes":true})";
        case Answer::Kind::error:
            break;
    }
    return nlohmann::json{{"ok", false}, {"error", answer.text}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kestrane
