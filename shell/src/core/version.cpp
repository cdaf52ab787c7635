/*
 * Reads a version text into its parts and orders two versions by precedence. parse_version peels
 * the text from the back, first the build after '+', then the pre-release after '-', and reads
 * what is left as three numbers. compare_versions relies on the checks made there, above all on
 * numeric identifiers having no leading zeros.
 */
#include "core/version.h"

#include <algorithm>
#include <charconv>
#include <compare>
#include <tuple>

namespace kestrane {
namespace {

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool identifier_chars(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

// "0" is accepted and "01" is not. A number too large for 64 bits makes from_chars report an
// error, which counts as a failed read.
bool read_number(std::string_view text, std::uint64_t& out) {
    // No leading zeros, and the number must fit.
    if (!all_digits(text) || (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

// Gives at least one part, and empty parts are kept: "1..2" yields "1", "" and "2". The callers'
// checks then refuse the empty one. The parts are views into `text`.
std::vector<std::string_view> split_dots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

std::strong_ordering compare_identifiers(std::string_view a, std::string_view b) {
    const bool a_number = all_digits(a);
    const bool b_number = all_digits(b);
    // Comparing as text alone would put "10" before "9"; by length, "9" comes first. No conversion
    // takes place, so numbers beyond 64 bits are ordered correctly too.
    if (a_number && b_number) {
        // Numeric identifiers have no leading zeros, so length orders first.
        if (a.size() != b.size()) {
            return a.size() <=> b.size();
        }
        return a.compare(b) <=> 0;
    }
    if (a_number != b_number) {
        // A numeric identifier ranks below one with letters or dashes, so "1" comes before
        // "alpha".
        return a_number ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    return a.compare(b) <=> 0;
}

}  // namespace

Result<Version> parse_version(std::string_view text) {
    const Error invalid{"invalid version \"" + std::string(text.substr(0, 64)) + "\""};
    Version version;
    std::string_view core = text;
    // The build goes first because it may itself contain '-': in "1.0.0+a-b" the dash must not
    // start a pre-release. A second '+' lands in the build and fails identifier_chars.
    if (const auto plus = core.find('+'); plus != std::string_view::npos) {
        const auto build = core.substr(plus + 1);
        for (const auto part : split_dots(build)) {
            if (!identifier_chars(part)) {
                return invalid;
            }
        }
        version.build = std::string(build);
        core = core.substr(0, plus);
    }
    // Cut at the first dash, as identifiers may hold more: "1.0.0-a-b" has the single identifier
    // "a-b". A trailing dash leaves one empty part, which is refused.
    if (const auto dash = core.find('-'); dash != std::string_view::npos) {
        for (const auto part : split_dots(core.substr(dash + 1))) {
            // Leading zeros are refused here but allowed in the build, which is never compared.
            if (!identifier_chars(part) ||
                (all_digits(part) && part.size() > 1 && part.front() == '0')) {
                return invalid;
            }
            version.pre_release.emplace_back(part);
        }
        core = core.substr(0, dash);
    }
    const auto numbers = split_dots(core);
    // The count is tested first, so the indexing after it stays in range.
    if (numbers.size() != 3 || !read_number(numbers[0], version.major) ||
        !read_number(numbers[1], version.minor) || !read_number(numbers[2], version.patch)) {
        return invalid;
    }
    return version;
}

// Build metadata takes no part: "1.0.0+a" and "1.0.0+b" compare equal.
std::strong_ordering compare_versions(const Version& a, const Version& b) {
    if (const auto order =
            std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch);
        std::is_neq(order)) {
        return order;
    }
    if (a.pre_release.empty() || b.pre_release.empty()) {
        // A release outranks any of its pre-releases.
        return b.pre_release.empty() && a.pre_release.empty() ? std::strong_ordering::equal
               : a.pre_release.empty()                        ? std::strong_ordering::greater
                                                              : std::strong_ordering::less;
    }
    const auto common = std::min(a.pre_release.size(), b.pre_release.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const auto order = compare_identifiers(a.pre_release[i], b.pre_release[i]);
            std::is_neq(order)) {
            return order;
        }
    }
    // When all shared identifiers are equal, the longer list ranks higher: "1.0.0-alpha" comes
    // before "1.0.0-alpha.1".
    return a.pre_release.size() <=> b.pre_release.size();
}

}  // namespace kestrane
