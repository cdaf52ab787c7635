#include "core/link_url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kestrane {
namespace {

struct UrlCase {
    const char* name;
    std::string input;
    std::optional<std::string> href;  // nothing: not a URL
};

class LinkUrlParse : public testing::TestWithParam<UrlCase> {};

TEST_P(LinkUrlParse, ReadsLikeABrowser) {
    const auto& c = GetParam();
    const auto url = parse_link_url(c.input);
    if (!c.href) {
        EXPECT_FALSE(url.has_value()) << serialize_link_url(*url);
        return;
    }
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(serialize_link_url(*url), *c.href);
    // What the parser writes reads back the same.
    const auto again = parse_link_url(*c.href);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(serialize_link_url(*again), *c.href);
}

const std::optional<std::string> not_a_url;

INSTANTIATE_TEST_SUITE_P(
    Links, LinkUrlParse,
    testing::Values(
        UrlCase{"handoff_link", "kestrane://auth/handoff?id=ab%2Fc",
                "kestrane://auth/handoff?id=ab%2Fc"},
        UrlCase{"scheme_in_capitals_is_lowered", "KesTrane://auth/handoff",
                "kestrane://auth/handoff"},
        UrlCase{"host_case_is_kept", "kestrane://AUTH/x", "kestrane://AUTH/x"},
        UrlCase{"surrounding_spaces_and_controls_trimmed", " \x01kestrane://x/ \n",
                "kestrane://x/"},
        UrlCase{"tabs_and_newlines_removed", "kest\trane://a\nb/c\r", "kestrane://ab/c"},
        UrlCase{"opaque_path", "kestrane:auth/handoff", "kestrane:auth/handoff"},
        UrlCase{"scheme_only", "kestrane:", "kestrane:"},
        UrlCase{"dot_segments", "kestrane://a/b/../c/./d/.", "kestrane://a/c/d/"},
        UrlCase{"encoded_dot_segments", "kestrane://a/b/%2e%2E/c", "kestrane://a/c"},
        UrlCase{"empty_host", "kestrane:///p", "kestrane:///p"},
        UrlCase{"no_host_with_empty_first_segment", "kestrane:/.//p", "kestrane:/.//p"},
        UrlCase{"no_host", "kestrane:/a//b", "kestrane:/a//b"},
        UrlCase{"port", "kestrane://h:65535/", "kestrane://h:65535/"},
        UrlCase{"port_leading_zeros", "kestrane://h:0080/", "kestrane://h:80/"},
        UrlCase{"empty_port", "kestrane://h:/p", "kestrane://h/p"},
        UrlCase{"port_too_large", "kestrane://h:65536/", not_a_url},
        UrlCase{"port_not_a_number", "kestrane://h:8x/", not_a_url},
        UrlCase{"port_without_host", "kestrane://:80/", not_a_url},
        UrlCase{"credentials", "kestrane://u:p@h/", "kestrane://u:p@h/"},
        UrlCase{"at_sign_inside_credentials", "kestrane://u@x:y@h/", "kestrane://u%40x:y@h/"},
        UrlCase{"credentials_without_host", "kestrane://u@/", not_a_url},
        UrlCase{"empty_credentials_dropped", "kestrane://@h/", "kestrane://h/"},
        UrlCase{"ipv6", "kestrane://[0:0:0:0:0:0:0:1]:9/", "kestrane://[::1]:9/"},
        UrlCase{"ipv6_embedded_ipv4", "kestrane://[::ffff:192.168.0.1]/",
                "kestrane://[::ffff:c0a8:1]/"},
        UrlCase{"ipv6_first_longest_zero_run", "kestrane://[1:0:0:2:0:0:0:3]/",
                "kestrane://[1:0:0:2::3]/"},
        UrlCase{"ipv6_trailing_compression", "kestrane://[1:2::]/", "kestrane://[1:2::]/"},
        UrlCase{"ipv6_unclosed", "kestrane://[::1/", not_a_url},
        UrlCase{"ipv6_not_hex", "kestrane://[g::]/", not_a_url},
        UrlCase{"ipv6_ipv4_leading_zero", "kestrane://[::1.02.3.4]/", not_a_url},
        UrlCase{"space_in_host", "kestrane://a b/", not_a_url},
        UrlCase{"backslash_in_host", "kestrane://x\\y/", not_a_url},
        UrlCase{"bar_in_host", "kestrane://x|y/", not_a_url},
        UrlCase{"percent_in_host_is_kept", "kestrane://ex%41mple/", "kestrane://ex%41mple/"},
        UrlCase{"encoding_per_part", "kestrane://x/a b^{}?c d'\"#e f`",
                "kestrane://x/a%20b%5E%7B%7D?c%20d'%22#e%20f%60"},
        UrlCase{"non_ascii_encoded", "kestrane://x/\xC3\xA9?\xC3\xA9#\xC3\xA9",
                "kestrane://x/%C3%A9?%C3%A9#%C3%A9"},
        UrlCase{"invalid_utf8_reads_as_replacement", "kestrane://x/\xFF", "kestrane://x/%EF%BF%BD"},
        UrlCase{"hash_in_fragment", "kestrane://x#a#b?c", "kestrane://x#a#b?c"},
        UrlCase{"opaque_path_space_before_query", "kestrane:x ?q", "kestrane:x%20?q"},
        UrlCase{"opaque_path_controls",
                "kestrane:a\x7F"
                "b",
                "kestrane:a%7Fb"},
        UrlCase{"empty", "", not_a_url}, UrlCase{"plain_text", "hello world", not_a_url},
        UrlCase{"scheme_must_start_with_a_letter", "1kestrane://x", not_a_url},
        UrlCase{"no_colon", "kestrane//x", not_a_url},
        UrlCase{"space_before_colon", "kestrane ://x", not_a_url},
        UrlCase{"relative_path", "/auth/handoff", not_a_url}),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

TEST(LinkUrlParse, SpecialSchemesAreRecognisedButNotParsedFurther) {
    for (const char* input : {"https://example.com/", "HTTP://x", "file:///etc/passwd", "ws://h"}) {
        const auto url = parse_link_url(input);
        ASSERT_TRUE(url.has_value()) << input;
        EXPECT_TRUE(url->special) << input;
        EXPECT_EQ(serialize_link_url(*url), "");
    }
}

}  // namespace
}  // namespace kestrane
