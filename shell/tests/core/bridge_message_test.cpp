#include "core/bridge_message.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

std::vector<std::uint8_t> frame(const std::string& header, const std::string& body,
                                std::uint32_t length_delta = 0) {
    std::vector<std::uint8_t> bytes;
    const auto length = static_cast<std::uint32_t>(header.size()) + length_delta;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

TEST(BridgeMessage, DecodesJsonArguments) {
    const auto decoded =
        decode_bridge_message(frame(R"({"key":"k1","cmd":"pos_printer_send","body":"json"})",
                                    R"({"host":"10.0.0.9","port":9100})"));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded.value().key, "k1");
    EXPECT_EQ(decoded.value().name, "pos_printer_send");
    EXPECT_FALSE(decoded.value().raw_body);
    EXPECT_EQ(decoded.value().arguments_json, R"({"host":"10.0.0.9","port":9100})");
}

TEST(BridgeMessage, CarriesRawBytesUnchanged) {
    const std::string body("\x00\xff\x1b@\n", 5);
    const auto decoded =
        decode_bridge_message(frame(R"({"cmd":"x","key":"k","body":"bytes"})", body));
    ASSERT_TRUE(decoded.ok());
    EXPECT_TRUE(decoded.value().raw_body);
    EXPECT_EQ(decoded.value().bytes, std::vector<std::uint8_t>(body.begin(), body.end()));
    EXPECT_EQ(decoded.value().arguments_json, "{}");
}

TEST(BridgeMessage, RefusesMalformedFrames) {
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {1, 0, 0},
        frame(R"({"key":"k","cmd":"x","body":"json"})", "{}", 1),  // header longer than frame
        frame(R"({"key":"k","cmd":"x","body":"json"})", "{}", 0xFFFF0000U),  // absurd length
        frame(R"({"key":"k","cmd":"x"})", "{}"),                             // no body kind
        frame(R"({"key":"k","cmd":"x","body":"json","extra":1})", "{}"),
        frame(R"({"key":1,"cmd":"x","body":"json"})", "{}"),
        frame(R"({"key":"k","cmd":null,"body":"json"})", "{}"),
        frame(R"({"key":"k","cmd":"x","body":"text"})", "{}"),
        frame(R"(["k","x","json"])", "{}"),
        frame(R"({"key":"k","cmd":"x","body":"json"})", ""),                    // no arguments
        frame(R"({"key":"k","cmd":"x","body":"json"})", "[1,2]"),               // not an object
        frame(R"({"key":"k","cmd":"x","body":"json"})", R"({"a":1} {"b":2})"),  // two values
        frame(R"({"key":"k","cmd":"x","body":"json"})", R"({"a":)"),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(decode_bridge_message(cases[i]).ok()) << "case " << i;
    }
}

TEST(BridgeMessage, RoundTrips) {
    BridgeMessage message{.key = "0123abcd",
                          .name = "http.fetch",
                          .raw_body = false,
                          .arguments_json = R"({"a":[1,2,3]})",
                          .bytes = {}};
    const auto decoded = decode_bridge_message(encode_bridge_message(message));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value().key, message.key);
    EXPECT_EQ(decoded.value().name, message.name);
    EXPECT_EQ(decoded.value().arguments_json, message.arguments_json);
}

TEST(BridgeMessage, BytesCrossAsTextOfOneCharacterPerByte) {
    std::vector<std::uint8_t> all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    const auto back = bytes_from_byte_text(byte_text_from_bytes(all));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), all);
    EXPECT_EQ(byte_text_from_bytes(std::vector<std::uint8_t>{0x00, 0x41, 0xFF}),
              std::string("\0A\xC3\xBF", 4));
    // Characters above U+00FF, broken sequences and overlong forms are refused.
    for (const std::string text :
         {"\xE2\x82\xAC", "\xC3", "\xC3(", "\xC1\x81", "\xF0\x9F\x98\x80"}) {
        EXPECT_FALSE(bytes_from_byte_text(text).ok()) << text;
    }
}

TEST(BridgeMessage, ComparesKeysWhole) {
    EXPECT_TRUE(same_key("abcdef", "abcdef"));
    EXPECT_FALSE(same_key("abcdef", "abcdeF"));
    EXPECT_FALSE(same_key("abcdef", "abcde"));
    EXPECT_FALSE(same_key("abcdef", "abcdefg"));
    EXPECT_FALSE(same_key("abcdef", ""));
}

TEST(BridgeMessage, WrapsAnswersInAnEnvelope) {
    EXPECT_EQ(answer_envelope(Answer::null()), R"({"ok":true,"value":null})");
    EXPECT_EQ(answer_envelope(Answer::json(R"({"a":1})")), R"({"ok":true,"value":{"a":1}})");
    EXPECT_EQ(answer_envelope(Answer::raw({1, 2})), R"({"ok":true,"bytes":true})");
    EXPECT_EQ(answer_envelope(Answer::error("Command x\" not found")),
              R"({"error":"Command x\" not found","ok":false})");
}

}  // namespace
}  // namespace kestrane
