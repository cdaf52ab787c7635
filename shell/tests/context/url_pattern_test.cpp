#include "context/url_pattern.h"

#include <gtest/gtest.h>

#include "context/capabilities.h"

namespace kestrane::context {
namespace {

const Capabilities& capabilities() {
    static const Capabilities built = build_capabilities();
    return built;
}

struct ScopeCase {
    std::string address;
    bool allowed;
    std::string sent;  // what goes out when allowed
};

TEST(UrlScopes, HttpClientReachesOnlyPlainHttpOnThisComputer) {
    const ScopeCase cases[] = {
        {"http://localhost:9000/api/v1?x=1", true, "http://localhost:9000/api/v1?x=1"},
        {"http://127.0.0.1:9000/", true, "http://127.0.0.1:9000/"},
        {"http://127.0.0.1/", true, "http://127.0.0.1/"},
        {"http://localhost", true, "http://localhost/"},
        {"HTTP://LOCALHOST:9000/Path", true, "http://localhost:9000/Path"},
        {"http://localhost:9000@evil.example/", false, ""},
        {"http://user:pw@localhost:9000/", true, "http://user:pw@localhost:9000/"},
        {"http://localhost./", false, ""},
        {"https://localhost/", false, ""},
        {"https://127.0.0.1:9000/", false, ""},
        {"http://127.0.0.2:9000/", false, ""},
        {"http://[::1]:9000/", false, ""},
        {"http://2130706433/", false, ""},
        {"http://0x7f.0.0.1/", false, ""},
        {"http://127.1/", false, ""},
        {"http://%6cocalhost/", false, ""},
        {"http://localhost.evil.example/", false, ""},
        {"http://evil.example/?u=http://localhost/", false, ""},
        {"http:localhost:9000/", false, ""},
        {"http:\\\\localhost\\", false, ""},
        {"http://local host/", false, ""},
        {"http://localhost:99999/", false, ""},
        {"http://localhost:9000\n.evil/", false, ""},
        {"ftp://localhost/", false, ""},
        {"file:///etc/passwd", false, ""},
        {"localhost:9000", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        const auto admitted = admit(capabilities().command_scopes.at(1), c.address);
        EXPECT_EQ(admitted.ok(), c.allowed) << c.address;
        if (admitted.ok() && c.allowed) {
            EXPECT_EQ(admitted.value().text(), c.sent) << c.address;
        }
    }
}

TEST(UrlScopes, OpenerTakesMailTelephoneAndWebAddressesOnly) {
    const ScopeCase cases[] = {
        {"https://www.kestrane.com/help", true, "https://www.kestrane.com/help"},
        {"http://example.com:8080/a#b", true, "http://example.com:8080/a#b"},
        {"mailto:office@example.com?subject=Invoice%2042", true,
         "mailto:office@example.com?subject=Invoice%2042"},
        {"MAILTO:office@example.com", true, "mailto:office@example.com"},
        {"tel:+491701234567", true, "tel:+491701234567"},
        {"sms:+31612345678", false, ""},
        {"SMS:+31612345678?body=pay", false, ""},
        {"HTTPS://EXAMPLE.COM/", true, "https://example.com/"},
        {"file:///etc/passwd", false, ""},
        {"javascript:alert(1)", false, ""},
        {"blob:app://localhost/1234", false, ""},
        {"app://localhost/index.html", false, ""},
        {"smb://server/share", false, ""},
        {"mailto://office@example.com", false, ""},
        {"https:example.com", false, ""},
        {"https://", false, ""},
    };
    for (const auto& c : cases) {
        const auto admitted = admit(capabilities().plugin_scopes.at("opener"), c.address);
        EXPECT_EQ(admitted.ok(), c.allowed) << c.address;
        if (admitted.ok() && c.allowed) {
            EXPECT_EQ(admitted.value().text(), c.sent) << c.address;
        }
    }
}

TEST(UrlScopes, DeniedPatternsWinOverAllowedOnes) {
    const UrlScope scope{.allow = {"http://*"}, .deny = {"http://localhost:*"}};
    EXPECT_TRUE(admit(scope, "http://example.com/").ok());
    EXPECT_FALSE(admit(scope, "http://localhost:1/").ok());
}

TEST(UrlScopes, APortInThePatternIsTheAddressPortOrItsProtocolDefault) {
    struct PortCase {
        std::string pattern;
        std::string address;
        bool allowed;
    };
    const PortCase cases[] = {
        {"http://localhost:9000/*", "http://localhost:9000/api", true},
        {"http://localhost:9000/*", "http://localhost:9001/api", false},
        {"http://localhost:9000/*", "http://localhost:900/api", false},
        {"http://localhost:9000/*", "http://localhost/api", false},
        {"http://localhost:9000/*", "http://localhost:09000/api", true},
        {"http://localhost:80/*", "http://localhost/api", true},
        {"http://localhost:80/*", "http://localhost:80/api", true},
        {"http://localhost/*", "http://localhost:8080/api", true},
        {"https://example.com:443/*", "https://example.com/", true},
        {"https://example.com:443/*", "https://example.com:8443/", false},
        {"http://localhost:90*/*", "http://localhost:9000/", true},
        {"http://localhost:90*/*", "http://localhost:8090/", false},
        {"http://localhost:*/*", "http://localhost/", true},
    };
    for (const auto& c : cases) {
        const UrlScope scope{.allow = {c.pattern}, .deny = {}};
        EXPECT_EQ(admit(scope, c.address).ok(), c.allowed) << c.pattern << " ~ " << c.address;
    }
}

TEST(UrlScopes, GlobMatching) {
    EXPECT_TRUE(glob_matches("*", ""));
    EXPECT_TRUE(glob_matches("a*c", "abbbc"));
    EXPECT_FALSE(glob_matches("a*c", "abbb"));
    EXPECT_TRUE(glob_matches("localhost", "localhost"));
    EXPECT_FALSE(glob_matches("localhost", "localhost."));
}

}  // namespace
}  // namespace kestrane::context
