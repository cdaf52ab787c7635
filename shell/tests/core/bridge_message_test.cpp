#include "core/bridge_message.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

std::string frame(const std::string& header, const std::string& body) {
    return header + "\n" + body;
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
    const std::vector<std::uint8_t> body = {0x00, 0xff, 0x1b, '@', '\n', 0x80};
    const auto decoded = decode_bridge_message(
        frame(R"({"cmd":"x","key":"k","body":"bytes"})", byte_text_from_bytes(body)));
    ASSERT_TRUE(decoded.ok());
    EXPECT_TRUE(decoded.value().raw_body);
    EXPECT_EQ(decoded.value().bytes, body);
    EXPECT_EQ(decoded.value().arguments_json, "{}");
}

// JSON arguments travel as the text they are, whatever characters they hold.
TEST(BridgeMessage, TakesJsonArgumentsAsText) {
    const std::string arguments =
        "{\"name\":\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\",\n\"n\":1}";
    const auto decoded =
        decode_bridge_message(frame(R"({"key":"k","cmd":"x","body":"json"})", arguments));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value().arguments_json, arguments);
}

TEST(BridgeMessage, RefusesMalformedFrames) {
    const std::vector<std::string> cases = {
        "",
        R"({"key":"k","cmd":"x","body":"json"}{})",  // no line break
        std::string(R"({"key":"k","cmd":"x","body":"json","pad":")") +
            std::string(max_header_size, ' ') + "\"}\n{}",                 // header too long
        frame(R"({"key":"k","cmd":"x","body":"bytes"})", "\xE2\x82\xAC"),  // not one byte
        frame(R"({"key":"k","cmd":"x"})", "{}"),                           // no body kind
        frame(R"({"key":"k","cmd":"x","body":"json","extra":1})", "{}"),
        frame(R"({"key":1,"cmd":"x","body":"json"})", "{}"),
        frame(R"({"key":"k","cmd":null,"body":"json"})", "{}"),
        frame(R"({"key":"k","cmd":"x","body":"text"})", "{}"),
        frame(R"(["k","x","json"])", "{}"),
        frame(R"({"key":"k","cmd":"x","body":"json"})", ""),                    // no arguments
        frame(R"({"key":"k","cmd":"x","body":"json"})", "[1,2]"),               // not an object
        frame(R"({"key":"k","cmd":"x","body":"json"})", R"({"a":1} {"b":2})"),  // two values
        frame(R"({"key":"k","cmd":"x","body":"json"})", R"({"a":)"),
        frame(R"({"key":"k","cmd":"x","body":"json"})", "{\"a\":\"\xC3\"}"),  // broken UTF-8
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
    const BridgeMessage raw{.key = "0123abcd",
                            .name = "bench.raw",
                            .raw_body = true,
                            .arguments_json = "{}",
                            .bytes = {0, 10, 128, 255}};
    const auto raw_back = decode_bridge_message(encode_bridge_message(raw));
    ASSERT_TRUE(raw_back.ok());
    EXPECT_EQ(raw_back.value().bytes, raw.bytes);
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
