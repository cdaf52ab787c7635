/*
 * Checks how a MIME type is chosen for an asset from its path and its bytes. A known signature
 * near the start of the bytes decides first, the extension after the last dot decides next, and
 * HTML is the fallback; a path ending in .svg skips the signature step. One table runs through the
 * full choice, and a separate test covers the signature step alone.
 */
#include "context/content_type.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane::context {
namespace {

using namespace std::string_literals;

struct TypeCase {
    const char* name;
    std::string path;
    // Held as std::string because many signatures contain zero bytes: as a plain C string the wasm
    // signature, which begins with one, would be empty. The s suffix in the table keeps the full
    // length.
    std::string bytes;
    std::string type;
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class ContentType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentType, IsDecidedBySignatureThenExtension) {
    const auto& c = GetParam();
    EXPECT_EQ(content_type_for(c.path, c.bytes), c.type);
}

const std::string html = "<!doctype html><html></html>";

INSTANTIATE_TEST_SUITE_P(
    Table, ContentType,
    ::testing::Values(
        TypeCase{"png", "a.bin", "\x89PNG\r\n\x1a\n...."s, "image/png"},
        TypeCase{"jpeg", "photo", "\xff\xd8\xff\xe0...."s, "image/jpeg"},
        TypeCase{"gif", "x", "GIF89a...."s, "image/gif"},
        TypeCase{"webp", "x", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
        TypeCase{"wav", "x", "RIFF\x10\0\0\0WAVEfmt "s, "audio/x-wav"},
        TypeCase{"ico", "x.png", "\0\0\1\0\1\0"s, "image/vnd.microsoft.icon"},
        TypeCase{"woff", "f.woff", "wOFF\0\1\0\0"s, "application/font-woff"},
        TypeCase{"woff2", "f.woff2", "wOF2\0\1\0\0"s, "application/font-woff"},
        TypeCase{"pdf", "x", "%PDF-1.7\n"s, "application/pdf"},
        TypeCase{"zip", "x", "PK\3\4\x14\0"s, "application/zip"},
        TypeCase{"gzip", "x.js", "\x1f\x8b\x08\0"s, "application/gzip"},
        TypeCase{"mp4", "clip",
                 "\0\0\0\x18"
                 "ftypisom\0\0\2\0"s,
                 "video/mp4"},
        TypeCase{"wasm", "x", "\0asm\1\0\0\0"s, "application/wasm"},
        TypeCase{"bmp", "x", "BM\x36\0\0\0\0\0\0\0\x36\0\0\0"s, "image/bmp"},
        TypeCase{"text_beginning_bm_is_not_bmp", "notes.txt", "BMW cars are fast"s, "text/plain"},
        TypeCase{"svg_always_by_extension", "icon.svg", "\x89PNG\r\n\x1a\n"s, "image/svg+xml"},
        TypeCase{"svg_text", "favicon.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>"s,
                 "image/svg+xml"},
        TypeCase{"css", "assets/index.css", "body{}"s, "text/css"},
        TypeCase{"less", "a.less", ""s, "text/css"},
        TypeCase{"js", "assets/index.js", "export {}"s, "text/javascript"},
        TypeCase{"mjs", "a.mjs", ""s, "text/javascript"},
        TypeCase{"json", "manifest.json", "{}"s, "application/json"},
        TypeCase{"jsonld", "a.jsonld", "{}"s, "application/ld+json"},
        TypeCase{"csv", "a.csv", "a,b"s, "text/csv"},
        TypeCase{"rtf", "a.rtf", "{\\rtf1}"s, "application/rtf"},
        TypeCase{"mp4_by_extension", "a.mp4", "no signature"s, "video/mp4"},
        TypeCase{"bin", "a.bin", "\1\2\3"s, "application/octet-stream"},
        TypeCase{"txt", "a.txt", "hello"s, "text/plain"},
        TypeCase{"html", "index.html", html, "text/html"},
        TypeCase{"unknown_extension_is_html", "a.webmanifest", "{}"s, "text/html"},
        TypeCase{"no_dot_is_html", "settings/units", html, "text/html"},
        TypeCase{"extension_is_case_sensitive", "A.JS", "x"s, "text/html"},
        TypeCase{"last_dot_wins", "a.min.js", "x"s, "text/javascript"},
        TypeCase{"empty_bytes", "x.js", ""s, "text/javascript"}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

// An empty optional means that the extension has to decide. The lone RIFF ends before the offset
// of its form type, so the length has to be checked before looking there.
TEST(SniffTest, FindsNothingInText) {
    EXPECT_FALSE(sniff_content_type("const x = 1;").has_value());
    EXPECT_FALSE(sniff_content_type("").has_value());
    EXPECT_FALSE(sniff_content_type("RIFF").has_value());
}

}  // namespace
}  // namespace kestrane::context
