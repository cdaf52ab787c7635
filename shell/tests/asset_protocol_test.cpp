/*
 * Tests how a request address becomes an answer from the embedded assets. A table of addresses
 * goes through the whole of serve_asset and is compared with the fixture's entries; the tests
 * after it take single steps: looking up an entry, normalising a key, decoding percent escapes and
 * finding an origin. The last ones cover the answer's origin header and the two failures that give
 * status 500, a host page that is missing and one that cannot be decompressed.
 */
#include "context/asset_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_assets.h"

namespace kestrane::context {
namespace {

// The entry and the content type are expected separately because they can disagree: a missing
// script is answered with the bytes of /index.html but typed text/javascript.
struct RequestCase {
    const char* name;
    std::string url;
    std::string served_key;  // the table entry whose bytes are sent
    std::string content_type;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RequestCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(AssetRequest, ServesTheRightEntryWithItsType) {
    const auto& c = GetParam();
    const AssetTable table = fixture_assets();
    const AssetAnswer answer = serve_asset(table, c.url, app_origin, "app://localhost");
    const EmbeddedAsset* expected = table.find(c.served_key);
    // A served_key that is not in the fixture stops the case here, before `expected` is
    // dereferenced below.
    ASSERT_NE(expected, nullptr) << c.served_key;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.content_type, c.content_type);
    EXPECT_EQ(answer.access_control_allow_origin, "app://localhost");
    EXPECT_EQ(answer.body, decompress(*expected).value());
}

// An address that matches no entry gets the host page, while its type can still follow the path
// asked for: assets/../favicon.svg is not resolved to /favicon.svg, so /index.html is sent as
// image/svg+xml. A missing .png gets text/html, since no image bytes are there to recognise.
// Encoded separators and dots are decoded before the path is split, so %5C divides parts and
// %2E%2E counts as "..". The names become part of the test names and must be unique, with only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetRequest,
    ::testing::Values(
        RequestCase{"root", "app://localhost/", "/index.html", "text/html"},
        RequestCase{"empty_path", "app://localhost", "/index.html", "text/html"},
        RequestCase{"host_page_by_name", "app://localhost/index.html", "/index.html", "text/html"},
        RequestCase{"client_route_with_slash", "app://localhost/settings/units/", "/index.html",
                    "text/html"},
        RequestCase{"client_route_deep", "app://localhost/documents/invoice/edit/42", "/index.html",
                    "text/html"},
        RequestCase{"till_route", "app://localhost/pos/till", "/index.html", "text/html"},
        RequestCase{"style_sheet_query_fragment", "app://localhost/assets/index-Cd2_e.css?v=1#top",
                    "/assets/index-Cd2_e.css", "text/css"},
        RequestCase{"script_percent_encoded_dash", "app://localhost/assets/index%2DAb1%2Dx9.js",
                    "/assets/index-Ab1-x9.js", "text/javascript"},
        RequestCase{"svg_by_extension", "app://localhost/favicon.svg", "/favicon.svg",
                    "image/svg+xml"},
        RequestCase{"icon_by_signature", "app://localhost/favicon.ico", "/favicon.ico",
                    "image/vnd.microsoft.icon"},
        RequestCase{"png_by_signature", "app://localhost/assets/pixel.png", "/assets/pixel.png",
                    "image/png"},
        RequestCase{"woff2_by_signature", "app://localhost/assets/inter-latin.woff2",
                    "/assets/inter-latin.woff2", "application/font-woff"},
        RequestCase{"text_file", "app://localhost/notes.txt", "/notes.txt", "text/plain"},
        RequestCase{"page_without_extension", "app://localhost/about", "/about.html", "text/html"},
        RequestCase{"folder_page", "app://localhost/docs/", "/docs/index.html", "text/html"},
        RequestCase{"other_origin", "https://example.com/assets/index-Cd2_e.css", "/index.html",
                    "text/html"},
        RequestCase{"origin_prefix_is_not_our_origin",
                    "app://localhost.example/assets/index-Cd2_e.css", "/index.html", "text/html"},
        RequestCase{"dot_dot_never_climbs", "app://localhost/assets/../favicon.svg", "/index.html",
                    "image/svg+xml"},
        RequestCase{"encoded_dot_dot_never_climbs", "app://localhost/assets/%2E%2E/favicon.ico",
                    "/index.html", "image/vnd.microsoft.icon"},
        RequestCase{"backslash_separates", "app://localhost/assets%5Cindex-Cd2_e.css",
                    "/assets/index-Cd2_e.css", "text/css"},
        RequestCase{"dot_and_empty_parts_vanish", "app://localhost/./assets//./index-Cd2_e.css",
                    "/assets/index-Cd2_e.css", "text/css"},
        RequestCase{"missing_script_gets_host_page_as_script", "app://localhost/assets/gone-123.js",
                    "/index.html", "text/javascript"},
        RequestCase{"missing_image_gets_host_page_as_html", "app://localhost/assets/gone.png",
                    "/index.html", "text/html"},
        RequestCase{"invalid_percent_encoding_kept", "app://localhost/%zz%4", "/index.html",
                    "text/html"},
        RequestCase{"invalid_utf8_after_decoding", "app://localhost/%FF%FE.css", "/index.html",
                    "text/css"},
        RequestCase{"case_matters", "app://localhost/FAVICON.SVG", "/index.html", "text/html"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST(AssetLookupTest, KeepsThePathAskedForApartFromTheKeyFound) {
    // The requested path loses its outer slashes and stays as asked, although the lookup fell back
    // to the host page.
    const auto lookup = find_asset(fixture_assets(), "app://localhost/settings/units/", app_origin);
    EXPECT_EQ(lookup.requested_path, "settings/units");
    EXPECT_EQ(lookup.key, "/index.html");
}

TEST(AssetKeyTest, NormalisesSeparatorsAndDots) {
    EXPECT_EQ(asset_key("index.html"), "/index.html");
    // The C++ literal stands for a\b//./c/. Both kinds of slash separate, and empty and "." parts
    // are dropped, which leaves a, b and c.
    EXPECT_EQ(asset_key("a\\b//./c/"), "/a/b/c");
    // ".." is kept as an ordinary part instead of removing the one before it, so a key cannot
    // climb to another entry.
    EXPECT_EQ(asset_key("../x/.."), "/../x/..");
    EXPECT_EQ(asset_key(""), "/");
}

TEST(PercentDecodeTest, ReplacesInvalidUtf8WithReplacementCharacter) {
    EXPECT_EQ(percent_decode_lossy("a%2Db"), "a-b");
    // The escapes are bytes, not characters: C3 A9 together are the single letter é in UTF-8.
    EXPECT_EQ(percent_decode_lossy("%C3%A9"), "\xC3\xA9");
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
    EXPECT_EQ(percent_decode_lossy("%FF"), "\xEF\xBF\xBD");
    // A truncated sequence is one replacement; lone continuation bytes one each.
    EXPECT_EQ(percent_decode_lossy("%E2%82x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(percent_decode_lossy("%80%80"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // Surrogates and overlong forms are not UTF-8.
    EXPECT_EQ(percent_decode_lossy("%ED%A0%80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // C0 AF would be an overlong "/". It becomes two replacements, one for each byte, and never a
    // separator.
    EXPECT_EQ(percent_decode_lossy("%C0%AF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // An escape with fewer than two hex digits stays as written.
    EXPECT_EQ(percent_decode_lossy("%4"), "%4");
    // The first % is followed by "%4", which is not hex, and is kept; %41 then gives "A". The
    // resulting "%A" is not decoded again.
    EXPECT_EQ(percent_decode_lossy("%%41"), "%A");
}

TEST(OriginTest, TakesSchemeHostAndPort) {
    EXPECT_EQ(origin_of("app://localhost/index.html"), "app://localhost");
    EXPECT_EQ(origin_of("http://127.0.0.1:8787/api?x"), "http://127.0.0.1:8787");
    EXPECT_EQ(origin_of("app://localhost"), "app://localhost");
    EXPECT_EQ(origin_of("about:blank"), "null");
}

TEST(AssetAnswerTest, EchoesTheRequestingOrigin) {
    const auto answer =
        serve_asset(fixture_assets(), "app://localhost/", app_origin, "http://127.0.0.1:5173");
    EXPECT_EQ(answer.access_control_allow_origin, "http://127.0.0.1:5173");
}

TEST(AssetAnswerTest, MissingHostPageIs500NamingIt) {
    const AssetTable full = fixture_assets();
    std::vector<EmbeddedAsset> without_host_page;
    // Leaves out only the host page and keeps the other entries in the fixture's order. The route
    // /settings then has nothing to fall back to.
    for (const auto& entry : full.entries()) {
        if (entry.path != "/index.html") {
            without_host_page.push_back(entry);
        }
    }
    const AssetTable table(without_host_page);
    const auto answer =
        serve_asset(table, "app://localhost/settings", app_origin, "app://localhost");
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.content_type, "text/plain");
    EXPECT_NE(answer.body.find("/index.html"), std::string::npos);
    EXPECT_EQ(answer.access_control_allow_origin, "app://localhost");
}

TEST(AssetAnswerTest, DamagedStoredDataIs500) {
    // The entry is found by its key, but its four bytes are no valid compressed data. This 500
    // therefore comes from decompressing, not from a failed lookup, and still names the entry.
    static const unsigned char garbage[] = {0xff, 0xff, 0xff, 0xff};
    const EmbeddedAsset entries[] = {{"/index.html", garbage, sizeof garbage, 10}};
    const auto answer =
        serve_asset(AssetTable(entries), "app://localhost/", app_origin, "app://localhost");
    EXPECT_EQ(answer.status, 500);
    EXPECT_NE(answer.body.find("/index.html"), std::string::npos);
}

}  // namespace
}  // namespace kestrane::context
