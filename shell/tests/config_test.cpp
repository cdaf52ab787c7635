/*
 * Checks the application context that build_app_context assembles from built-in texts and a set of
 * fixture assets, along with the two parsers for versions and addresses. The default texts must
 * give the expected identity, window and updater settings; replacing one text shows how a bad
 * value surfaces as an error result instead of a context. The parsers are then tested directly,
 * with accepted and refused input.
 */
#include "context/config.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

#include <string>

#include "fixture_assets.h"

namespace kestrane::context {
namespace {

TEST(AppContextTest, CarriesTheCompiledInIdentityAndWindow) {
    const auto built = build_app_context(fixture_assets());
    ASSERT_TRUE(built.ok()) << built.error().message;
    const AppContext& context = built.value();
    EXPECT_EQ(context.config.product_name, "Kestrane");
    EXPECT_EQ(context.config.identifier, "com.kestrane.app");
    EXPECT_EQ(context.config.version, "1.4.0");
    EXPECT_EQ(context.package.name, "Kestrane");
    // The same version appears twice, as the text "1.4.0" and split into the numbers 1, 4 and 0.
    EXPECT_EQ(context.package.version.major, 1U);
    EXPECT_EQ(context.package.version.minor, 4U);
    EXPECT_EQ(context.package.version.patch, 0U);

    ASSERT_EQ(context.config.windows.size(), 1U);
    const WindowConfig& main = context.config.windows.front();
    EXPECT_EQ(main.label, "main");
    EXPECT_EQ(main.title, "Kestrane");
    EXPECT_EQ(main.url, "index.html");
    EXPECT_EQ(main.width, 1280);
    EXPECT_EQ(main.height, 800);
    EXPECT_EQ(main.min_width, 900);
    EXPECT_EQ(main.min_height, 600);
    // No value means that no upper width is set, which differs from a limit of 0.
    EXPECT_FALSE(main.max_width.has_value());
    EXPECT_TRUE(main.center);
    EXPECT_FALSE(main.decorations);
    EXPECT_TRUE(main.shadow);
    EXPECT_TRUE(main.visible);
    EXPECT_TRUE(main.focus);
    EXPECT_TRUE(main.create);

    EXPECT_EQ(context.config.dev_url.host, "localhost");
    EXPECT_EQ(context.config.dev_url.port, 5173);
    EXPECT_EQ(context.config.deep_link.desktop_schemes, std::vector<std::string>{"kestrane"});
    EXPECT_EQ(context.config.updater.windows_install_mode, "passive");
    ASSERT_EQ(context.config.updater.endpoints.size(), 1U);
    // Only the scheme and the end of the path are pinned, so the host may change without touching
    // this test.
    EXPECT_TRUE(context.config.updater.endpoints.front().starts_with("https://"));
    EXPECT_TRUE(context.config.updater.endpoints.front().ends_with("/download/latest.json"));
    EXPECT_FALSE(context.config.content_security_policy);
    EXPECT_EQ(context.assets.entries().size(), fixture_assets().entries().size());
}

// The key is the Base64 of a minisign public-key file: a comment naming the
// key id, then the Ed25519 key line.
TEST(AppContextTest, UpdaterKeyIsAMinisignPublicKeyText) {
    const auto built = build_app_context(fixture_assets());
    ASSERT_TRUE(built.ok());
    const std::string& pubkey = built.value().config.updater.pubkey;
    // Base64 text comes in groups of four characters, and 152 is 38 whole groups. The key is
    // compared as text, without being decoded.
    EXPECT_EQ(pubkey.size(), 152U);
    EXPECT_TRUE(pubkey.starts_with("dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkg"));
}

TEST(AppContextTest, AnUnparsableVersionFailsTheBuild) {
    ContextTexts texts;
    // The other texts keep their defaults, so the failure can come only from the version, which
    // has two parts instead of three.
    texts.version = "1.4";
    const auto built = build_app_context(fixture_assets(), texts);
    ASSERT_FALSE(built.ok());
    EXPECT_EQ(built.error().message, "invalid version \"1.4\"");
}

struct VersionCase {
    const char* text;
    bool valid;
};

class SemanticVersionParse : public ::testing::TestWithParam<VersionCase> {};

TEST_P(SemanticVersionParse, AcceptsOnlyThreePlainNumbers) {
    EXPECT_EQ(parse_semantic_version(GetParam().text).ok(), GetParam().valid) << GetParam().text;
}

// A lone 0 is a valid part, but 01 is not. Two parts, four parts, an empty part and a letter are
// refused, and so are the pre-release and build suffixes that semantic versioning itself permits.
INSTANTIATE_TEST_SUITE_P(Table, SemanticVersionParse,
                         ::testing::Values(VersionCase{"1.4.0", true}, VersionCase{"0.0.0", true},
                                           VersionCase{"10.20.30", true}, VersionCase{"1.4", false},
                                           VersionCase{"1.4.0.1", false},
                                           VersionCase{"01.4.0", false},
                                           VersionCase{"1.x.0", false}, VersionCase{"", false},
                                           VersionCase{"1..0", false},
                                           VersionCase{"1.4.0-beta.1", false},
                                           VersionCase{"1.4.0+linux", false}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             return testing_support::case_name(info.index, info.param.text);
                         });

TEST(UrlParseTest, ReadsTheDevelopmentAddress) {
    const auto url = parse_url("http://localhost:5173/");
    ASSERT_TRUE(url.ok());
    EXPECT_EQ(url.value().scheme, "http");
    EXPECT_EQ(url.value().host, "localhost");
    EXPECT_EQ(url.value().port, 5173);
    EXPECT_EQ(url.value().path, "/");
    // Refused in turn: an address without "://", a port above 65535, and an empty host before the
    // port.
    EXPECT_FALSE(parse_url("localhost:5173").ok());
    EXPECT_FALSE(parse_url("http://localhost:99999/").ok());
    EXPECT_FALSE(parse_url("http://:80/").ok());
}

}  // namespace
}  // namespace kestrane::context
