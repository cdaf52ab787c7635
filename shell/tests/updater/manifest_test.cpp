/*
 * Checks the two steps from downloaded text to an update offer. read_update_manifest turns the
 * text into a manifest or into an error that gives the reason, and offer_from_manifest then
 * compares its version with the running one and picks the package for the platform. The tests of
 * the second step send their texts through the first, so they need manifests that are valid
 * throughout.
 */
#include "updater/manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "updater/update_offer.h"

namespace kestrane::updater {
namespace {

// In a raw string the \n in the notes stays a JSON escape, which the reader must turn into a real
// line break. Both packages have a url and a signature, since either one missing would refuse the
// whole manifest.
constexpr const char* good_manifest = R"({
  "version": "1.5.0",
  "notes": "Faster start.\nNew reports.",
  "pub_date": "2025-03-01T09:00:00Z",
  "platforms": {
    "linux-x86_64": {"url": "https://updates.example/kestrane-1.5.0", "signature": "untrusted comment: x"},
    "windows-x86_64": {"url": "https://updates.example/kestrane-1.5.0.msi", "signature": "sig"}
  }
})";

TEST(UpdateManifestTest, ReadsAGoodManifest) {
    const auto manifest = read_update_manifest(good_manifest);
    ASSERT_TRUE(manifest.ok()) << manifest.error().message;
    EXPECT_EQ(manifest.value().version_text, "1.5.0");
    EXPECT_EQ(manifest.value().notes, "Faster start.\nNew reports.");
    EXPECT_EQ(manifest.value().pub_date, "2025-03-01T09:00:00Z");
    ASSERT_EQ(manifest.value().platforms.size(), 2U);
    EXPECT_EQ(manifest.value().platforms.at("linux-x86_64").url,
              "https://updates.example/kestrane-1.5.0");
}

// The notes are given as null and the date is left out, and both must end as an empty optional.
// The empty platforms object is accepted here; a missing package only matters once an offer is
// made.
TEST(UpdateManifestTest, NotesAndDateMayBeAbsentOrNull) {
    const auto manifest =
        read_update_manifest(R"({"version":"1.5.0","notes":null,"platforms":{}})");
    ASSERT_TRUE(manifest.ok()) << manifest.error().message;
    EXPECT_FALSE(manifest.value().notes.has_value());
    EXPECT_FALSE(manifest.value().pub_date.has_value());
}

struct BadManifest {
    const char* text;
    const char* message_part;
};

// A value of the wrong type counts as missing for the version (150) and for the platforms ([]),
// while notes of the wrong type get a message of their own. The package address must be https, so
// both http and file addresses are refused.
TEST(UpdateManifestTest, RefusesMalformedManifestsWithAReason) {
    const BadManifest cases[] = {
        {"", "not JSON"},
        {"<html>404</html>", "not JSON"},
        {R"({"version":"1.5.0")", "not JSON"},
        {R"(["1.5.0"])", "not a JSON object"},
        {R"({"platforms":{}})", "\"version\" is missing"},
        {R"({"version":150,"platforms":{}})", "\"version\" is missing"},
        {R"({"version":"1.5","platforms":{}})", "invalid version"},
        {R"({"version":"1.5.0"})", "\"platforms\" is missing"},
        {R"({"version":"1.5.0","platforms":[]})", "\"platforms\" is missing"},
        {R"({"version":"1.5.0","notes":7,"platforms":{}})", "\"notes\" is not a text"},
        {R"({"version":"1.5.0","platforms":{"linux-x86_64":"https://x"}})", "not an object"},
        {R"({"version":"1.5.0","platforms":{"linux-x86_64":{"signature":"s"}}})", "has no \"url\""},
        {R"({"version":"1.5.0","platforms":{"linux-x86_64":{"url":"https://x/p"}}})",
         "has no \"signature\""},
        {R"({"version":"1.5.0","platforms":{"linux-x86_64":{"url":"http://x/p","signature":"s"}}})",
         "not an https address"},
        {R"({"version":"1.5.0","platforms":{"linux-x86_64":{"url":"file:///bin/sh","signature":"s"}}})",
         "not an https address"},
    };
    for (const auto& [text, part] : cases) {
        const auto manifest = read_update_manifest(text);
        ASSERT_FALSE(manifest.ok()) << text;
        // The common opening and the particular reason are checked separately, so a manifest
        // refused for the wrong reason fails as well.
        EXPECT_NE(manifest.error().message.find("the update manifest is not valid"),
                  std::string::npos);
        EXPECT_NE(manifest.error().message.find(part), std::string::npos)
            << text << " -> " << manifest.error().message;
    }
}

TEST(UpdateManifestTest, RefusesAnOversizedManifest) {
    // The notes alone are max_manifest_size characters long, so the braces and keys around them
    // push the text over the limit. It is otherwise well formed, which leaves the size as the only
    // reason to refuse it.
    const std::string huge = R"({"version":"1.5.0","notes":")" +
                             std::string(max_manifest_size, 'x') + R"(","platforms":{}})";
    const auto manifest = read_update_manifest(huge);
    ASSERT_FALSE(manifest.ok());
    EXPECT_NE(manifest.error().message.find("larger than"), std::string::npos);
}

struct OfferCase {
    const char* offered;
    bool expect_offer;
};

// The running version is 1.4.0. By semantic versioning 1.4.0-rc.9 comes before it and
// 1.4.0+rebuild ranks equal to it, so neither is offered, while 2.0.0-rc.1 is a pre-release of a
// higher version and is.
TEST(UpdateOfferTest, OffersOnlyNewerVersions) {
    const OfferCase cases[] = {
        {"1.5.0", true},  {"1.4.1", true},       {"2.0.0-rc.1", true},     {"1.4.0", false},
        {"1.3.9", false}, {"1.4.0-rc.9", false}, {"1.4.0+rebuild", false}, {"0.9.0", false},
    };
    for (const auto& [offered, expect_offer] : cases) {
        const std::string text =
            std::string(R"({"version":")") + offered +
            R"(","notes":"n","platforms":{"linux-x86_64":{"url":"https://h/p","signature":"s"}}})";
        const auto manifest = read_update_manifest(text);
        ASSERT_TRUE(manifest.ok()) << manifest.error().message;
        const auto offer = offer_from_manifest(manifest.value(), "1.4.0", "linux-x86_64");
        // A version that is not newer is still a success, holding an empty optional; an error is
        // kept for manifests that cannot be used.
        ASSERT_TRUE(offer.ok()) << offer.error().message;
        EXPECT_EQ(offer.value().has_value(), expect_offer) << offered;
        if (expect_offer) {
            EXPECT_EQ(offer.value()->version, offered);
            EXPECT_EQ(offer.value()->current_version, "1.4.0");
            EXPECT_EQ(offer.value()->notes, "n");
            EXPECT_EQ(offer.value()->package.url, "https://h/p");
        }
    }
}

// With 1.4.0 running, 1.5.0 is newer but comes only for Windows, so the answer must be an error
// and not a silent "no update". With 1.5.0 running, the same manifest passes because the platform
// no longer matters.
TEST(UpdateOfferTest, ANewerReleaseWithoutOurPlatformIsAnError) {
    const auto manifest = read_update_manifest(
        R"({"version":"1.5.0","platforms":{"windows-x86_64":{"url":"https://h/p.msi","signature":"s"}}})");
    ASSERT_TRUE(manifest.ok());
    const auto offer = offer_from_manifest(manifest.value(), "1.4.0", "linux-x86_64");
    ASSERT_FALSE(offer.ok());
    EXPECT_EQ(offer.error().message,
              "the update manifest offers version 1.5.0 but no package for linux-x86_64");
    // Not newer: no package needed, no error.
    EXPECT_TRUE(offer_from_manifest(manifest.value(), "1.5.0", "linux-x86_64").ok());
}

}  // namespace
}  // namespace kestrane::updater
