#include "core/bridge_message.h"

#include <nlohmann/json.hpp>

namespace kestrane {
namespace {

Error malformed(std::string_view why) {
    return Error{"malformed bridge message: " + std::string(why)};
}

}  // namespace

Result<BridgeMessage> decode_bridge_message(std::string_view frame) {
    const auto line_end = frame.substr(0, max_header_size + 1).find('\n');
    if (line_end == std::string_view::npos) {
        return malformed("no header line");
    }
    const std::string_view body = frame.substr(line_end + 1);
    const auto header =
        nlohmann::json::parse(frame.substr(0, line_end), nullptr, /*allow_exceptions=*/false);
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
        auto bytes = bytes_from_byte_text(body);
        if (!bytes) {
            return bytes.error();
        }
        message.raw_body = true;
        message.bytes = std::move(bytes).value();
        return message;
    }
    if (body_kind != "json") {
        return malformed("unknown body kind");
    }
    auto arguments = std::make_shared<const CommandArgs>(message.name, body);
    if (!arguments->read_one_object()) {
        return malformed("arguments are not one JSON object");
    }
    message.arguments = std::move(arguments);
    message.arguments_json = std::string(body);
    return message;
}

std::string encode_bridge_message(const BridgeMessage& message) {
    std::string frame = nlohmann::json{{"key", message.key},
                                       {"cmd", message.name},
                                       {"body", message.raw_body ? "bytes" : "json"}}
                            .dump();
    frame += '\n';
    frame += message.raw_body ? byte_text_from_bytes(message.bytes) : message.arguments_json;
    return frame;
}

Result<std::vector<std::uint8_t>> bytes_from_byte_text(std::string_view utf8) {
    // Written through a pointer into room made beforehand: a megabyte of bytes
    // takes a fraction of the time that growing the array byte by byte does.
    std::vector<std::uint8_t> bytes(utf8.size());
    std::uint8_t* out = bytes.data();
    const auto* in = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const std::uint8_t* const end = in + utf8.size();
    while (in != end) {
        const std::uint8_t lead = *in++;
        if (lead < 0x80) {
            *out++ = lead;
            continue;
        }
        // Two-byte forms of U+0080 to U+00FF only.
        if ((lead != 0xC2 && lead != 0xC3) || in == end || (*in & 0xC0U) != 0x80U) {
            return malformed("a character outside the byte range");
        }
        *out++ = static_cast<std::uint8_t>(((lead & 0x03U) << 6U) | (*in++ & 0x3FU));
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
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
