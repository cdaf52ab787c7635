#include "core/version.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane {
namespace {

TEST(VersionTest, ReadsReleasesPreReleasesAndBuildMetadata) {
    const auto plain = parse_version("1.4.0");
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.value().major, 1U);
    EXPECT_EQ(plain.value().minor, 4U);
    EXPECT_EQ(plain.value().patch, 0U);
    EXPECT_TRUE(plain.value().pre_release.empty());

    const auto full = parse_version("2.10.3-rc.1+linux.77");
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full.value().minor, 10U);
    EXPECT_EQ(full.value().pre_release, (std::vector<std::string>{"rc", "1"}));
    EXPECT_EQ(full.value().build, "linux.77");
}

TEST(VersionTest, RefusesWhatIsNotASemanticVersion) {
    for (const char* text : {"", "1", "1.4", "1.4.0.1", "v1.4.0", "01.4.0", "1.04.0", "1.4.0-",
                             "1.4.0-rc..1", "1.4.0-01", "1.4.0+", "1.4.0+a_b", " 1.4.0", "1.4.0 ",
                             "1.-4.0", "18446744073709551616.0.0", "1.4.0-rc!"}) {
        EXPECT_FALSE(parse_version(text).ok()) << '"' << text << '"';
    }
}

struct OrderCase {
    const char* lower;
    const char* higher;
};

TEST(VersionTest, OrdersByPrecedence) {
    const OrderCase cases[] = {
        {"1.4.0", "1.4.1"},
        {"1.4.9", "1.5.0"},
        {"1.9.0", "1.10.0"},
        {"1.99.99", "2.0.0"},
        {"1.5.0-alpha", "1.5.0"},
        {"1.5.0-alpha", "1.5.0-alpha.1"},
        {"1.5.0-alpha.1", "1.5.0-alpha.beta"},
        {"1.5.0-beta.2", "1.5.0-beta.11"},
        {"1.5.0-beta.11", "1.5.0-rc.1"},
        {"1.4.0", "1.5.0-rc.1"},
    };
    for (const auto& [lower, higher] : cases) {
        const auto a = parse_version(lower).value();
        const auto b = parse_version(higher).value();
        EXPECT_TRUE(is_newer(b, a)) << higher << " > " << lower;
        EXPECT_FALSE(is_newer(a, b)) << lower << " < " << higher;
    }
}

TEST(VersionTest, BuildMetadataDoesNotCount) {
    const auto a = parse_version("1.4.0+build.1").value();
    const auto b = parse_version("1.4.0+build.2").value();
    EXPECT_EQ(compare_versions(a, b), std::strong_ordering::equal);
    EXPECT_FALSE(is_newer(a, b));
}

}  // namespace
}  // namespace kestrane
