#include "core/url.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrane {
namespace {

// The parts joined as "scheme|authority?|userinfo|host|port|path|query|fragment",
// absent ones as "-", or "none" when the text has no scheme.
std::string parts_of(std::string_view text) {
    const auto parts = split_url(text);
    if (!parts) {
        return "none";
    }
    const auto or_dash = [](const std::optional<std::string_view>& part) {
        return part ? std::string(*part) : std::string("-");
    };
    return std::string(parts->scheme) + "|" + (parts->has_authority ? "a" : "o") + "|" +
           or_dash(parts->userinfo) + "|" + std::string(parts->host) + "|" + or_dash(parts->port) +
           "|" + std::string(parts->path) + "|" + or_dash(parts->query) + "|" +
           or_dash(parts->fragment);
}

TEST(SplitUrl, TakesTheTextApartAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://localhost:5173/", "http|a|-|localhost|5173|/|-|-"},
        {"HTTP://u:p@Host/a/b?x=1#top", "HTTP|a|u:p|Host|-|/a/b|x=1|top"},
        {"http://localhost:9000@evil.example/", "http|a|localhost:9000|evil.example|-|/|-|-"},
        {"kestrane://[::1]:80?q", "kestrane|a|-|[::1]|80||q|-"},
        {"kestrane://[::1:80", "kestrane|a|-|[::1:80|-||-|-"},
        {"x://h:/p", "x|a|-|h||/p|-|-"},
        {"x://h#a?b", "x|a|-|h|-||-|a?b"},
        {"mailto:office@example.com?subject=Hi", "mailto|o|-||-|office@example.com|subject=Hi|-"},
        {"x:/p//q", "x|o|-||-|/p//q|-|-"},
        {"a+b-c.d:", "a+b-c.d|o|-||-||-|-"},
        {"1x://h", "none"},
        {"://h", "none"},
        {"x y:z", "none"},
        {"localhost", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parts_of(text), expected) << text;
    }
}

TEST(ReadPort, TakesDigitsUpTo65535) {
    EXPECT_FALSE(read_port("").value().has_value());
    EXPECT_EQ(read_port("0").value(), 0);
    EXPECT_EQ(read_port("0080").value(), 80);
    EXPECT_EQ(read_port("65535").value(), 65535);
    for (const char* bad : {"65536", "99999999999999999999", "-1", "+80", "8 0", "80a"}) {
        EXPECT_FALSE(read_port(bad).ok()) << bad;
    }
}

TEST(ParseAddress, ReadsStrictlyAndWritesBackFromTheParts) {
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP://LOCALHOST:9000/Path", "http://localhost:9000/Path"},
        {"http://localhost", "http://localhost/"},
        {"https://user:pw@example.com?x#y", "https://user:pw@example.com?x#y"},
        {"http://[::1]:9000/", "http://[::1]:9000/"},
        {"mailto:office@example.com", "mailto:office@example.com"},
        {"http:localhost", ""},
        {"http://local host/", ""},
        {"http://%6cocalhost/", ""},
        {"http://[::1]x/", ""},
        {"http://[::1/", ""},
        {"http://:80/", ""},
        {"http://localhost:99999/", ""},
        {"http:\\\\localhost\\", ""},
        {"localhost:5173", "localhost:5173"},
    };
    for (const auto& [text, expected] : cases) {
        const auto address = parse_address(text);
        EXPECT_EQ(address ? address.value().text() : "", expected) << text;
    }
    EXPECT_EQ(parse_address("https://example.com/").value().port_or_default(), 443);
    EXPECT_EQ(parse_address("http://example.com/").value().port_or_default(), 80);
    EXPECT_EQ(parse_address("http://example.com:0081/").value().port_or_default(), 81);
}

}  // namespace
}  // namespace kestrane
