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
        frame(R"({"cmd":"x","key":"k","body":"bytes"})", base64_from_bytes(body)));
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
            std::string(max_header_size, ' ') + "\"}\n{}",        // header too long
        frame(R"({"key":"k","cmd":"x","body":"bytes"})", "AAE"),  // not Base64
        frame(R"({"key":"k","cmd":"x"})", "{}"),                  // no body kind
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

TEST(BridgeMessage, BytesCrossAsBase64) {
    std::vector<std::uint8_t> all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    // Every byte value, and every length of the last group (no, one or two "=").
    for (const std::size_t length : {0, 1, 2, 3, 255, 256}) {
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<long>(length));
        const auto back = bytes_from_base64(base64_from_bytes(bytes));
        ASSERT_TRUE(back.ok()) << length;
        EXPECT_EQ(back.value(), bytes) << length;
    }
    const std::pair<std::vector<std::uint8_t>, std::string> known[] = {
        {{}, ""},
        {{'f'}, "Zg=="},
        {{'f', 'o'}, "Zm8="},
        {{'f', 'o', 'o'}, "Zm9v"},
        {{0x00, 0x1b, 0x40, 0xff, 0xfe}, "ABtA//4="},
    };
    for (const auto& [bytes, text] : known) {
        EXPECT_EQ(base64_from_bytes(bytes), text);
        const auto back = bytes_from_base64(text);
        ASSERT_TRUE(back.ok()) << text;
        EXPECT_EQ(back.value(), bytes) << text;
    }
    // Only what an engine writes: padded, the standard alphabet, no spaces, no
    // bits left over in the last character.
    for (const std::string text : {"Zg", "Zg=", "Zm9", "Zg==Zg==", "Z===", "====", "Zh==", "Zm9=",
                                   "Zm9v ", " Zm9v", "Zm-v", "Zm_v", "Zm9v\n", "\xC3\xBFAAA"}) {
        EXPECT_FALSE(bytes_from_base64(text).ok()) << text;
    }
}

TEST(BridgeMessage, ByteAnswersAreTextOfOneCharacterPerByte) {
    EXPECT_EQ(byte_text_from_bytes(std::vector<std::uint8_t>{0x00, 0x41, 0x80, 0xFF}),
              std::string("\0A\xC2\x80\xC3\xBF", 6));
}

TEST(BridgeMessage, ComparesKeysWhole) {
    EXPECT_TRUE(same_key("abcdef", "abcdef"));
    EXPECT_FALSE(same_key("abcdef", "abcdeF"));
    EXPECT_FALSE(same_key("abcdef", "abcde"));
    EXPECT_FALSE(same_key("abcdef", "abcdefg"));
    EXPECT_FALSE(same_key("abcdef", ""));
}

// A frame without the run's key is refused on its header: its body, however large or
// broken, is not read.
TEST(BridgeMessage, RefusesAnotherKeyBeforeReadingTheBody) {
    const std::string header = R"({"key":"forged","cmd":"x","body":"json"})";
    const std::string broken_body = "{\"data\":[" + std::string(4096, '1');
    const auto forged = decode_bridge_message(frame(header, broken_body), "k1");
    ASSERT_FALSE(forged.ok());
    EXPECT_NE(forged.error().message.find("not the run's key"), std::string::npos)
        << forged.error().message;

    const auto with_key = decode_bridge_message(frame(header, broken_body), "forged");
    ASSERT_FALSE(with_key.ok());
    EXPECT_NE(with_key.error().message.find("not one JSON object"), std::string::npos)
        << with_key.error().message;

    const auto good = decode_bridge_message(frame(header, R"({"a":[1,2]})"), "forged");
    ASSERT_TRUE(good.ok()) << good.error().message;
    EXPECT_EQ(good.value().key, "forged");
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
