#include "core/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace kestrane {
namespace {

struct TextCase {
    std::string text;
    std::string written;
};

// Bytes that are not UTF-8 become U+FFFD instead of failing the answer they are part of.
TEST(JsonTextTest, WritesTextsAsJsonStrings) {
    const TextCase cases[] = {
        {"", R"("")"},
        {"kestrane:a\"b\\", R"("kestrane:a\"b\\")"},
        {"line\nend", R"("line\nend")"},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"a\xff"
         "b",
         "\"a\xef\xbf\xbd"
         "b\""},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(json_string_text(text), written) << text;
        EXPECT_EQ(json_strings_text({text, "x"}), "[" + written + ",\"x\"]") << text;
    }
}

TEST(JsonTextTest, WritesValuesCompactly) {
    EXPECT_EQ(json_text(nlohmann::json::parse(R"({ "b": [1, 2.5, null], "a": "\u00e9" })")),
              "{\"a\":\"\xc3\xa9\",\"b\":[1,2.5,null]}");
    EXPECT_EQ(json_strings_text({}), "[]");
}

}  // namespace
}  // namespace kestrane
