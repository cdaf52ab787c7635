/*
 * Parses a link into a normalised LinkUrl and writes such a value back as text. Parsing repairs
 * and trims the input, splits it, then percent-encodes each part with the set that belongs to it;
 * the host is checked and the path's dot segments are resolved on the way. For the schemes listed
 * in is_special only the scheme and a flag are kept, and serializing such a value gives empty
 * text. The remaining schemes are either hierarchical, with a list of path segments, or opaque,
 * with one path string.
 */
#include "core/link_url.h"

#include <array>
#include <cstddef>

#include "core/url.h"
#include "core/utf8.h"

namespace kestrane {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_hex(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hex_value(char c) {
    if (is_digit(c)) {
        return c - '0';
    }
    // Needs a hex digit. Setting bit 0x20 turns A-F into a-f, so 'B' and 'b' both give 11.
    return (c | 0x20) - 'a' + 10;
}
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The percent-encode sets, each the one before it plus a few characters.
enum class EncodeSet { c0_control, fragment, query, path, userinfo };

bool in_set(unsigned char c, EncodeSet set) {
    // Control characters, DEL and the bytes of non-ASCII characters are encoded in every set. No
    // set holds '%', so an escape already in the text stays as it is: "%41" does not become
    // "%2541".
    if (c < 0x20 || c > 0x7E) {
        return true;
    }
    const std::string_view fragment = " \"<>`";
    // The query set holds '#' but not the backtick; the fragment set is the other way round.
    const std::string_view query = " \"#<>";
    const std::string_view path = " \"#<>?^`{}";
    const std::string_view userinfo = " \"#<>?^`{}/:;=@[\\]|";
    switch (set) {
        case EncodeSet::c0_control:
            return false;
        case EncodeSet::fragment:
            return fragment.find(static_cast<char>(c)) != std::string_view::npos;
        case EncodeSet::query:
            return query.find(static_cast<char>(c)) != std::string_view::npos;
        case EncodeSet::path:
            return path.find(static_cast<char>(c)) != std::string_view::npos;
        case EncodeSet::userinfo:
            return userinfo.find(static_cast<char>(c)) != std::string_view::npos;
    }
    return true;
}

// The input is valid UTF-8, so encoding byte by byte encodes whole code points.
void percent_encode(std::string& out, std::string_view text, EncodeSet set) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (in_set(c, set)) {
            // High half first, then low half, in upper case: "é" is the bytes C3 A9 and becomes
            // "%C3%A9".
            out += '%';
            out += digits[c >> 4U];
            out += digits[c & 0xFU];
        } else {
            out += ch;
        }
    }
}

std::string encoded(std::string_view text, EncodeSet set) {
    std::string out;
    percent_encode(out, text, set);
    return out;
}

bool is_special(std::string_view scheme) {
    // Compares lower-case names only, so the caller must lower the scheme first.
    return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
           scheme == "ftp" || scheme == "file";
}

bool is_single_dot(std::string_view segment) {
    return segment == "." || segment == "%2e" || segment == "%2E";
}

bool is_double_dot(std::string_view segment) {
    // Two dots, each plain or written as "%2e", can only be 2, 4 or 6 characters long; other
    // lengths are refused before a copy is made.
    if (segment.size() != 2 && segment.size() != 4 && segment.size() != 6) {
        return false;
    }
    std::string lowered;
    for (const char c : segment) {
        lowered += lower(c);
    }
    return lowered == ".." || lowered == ".%2e" || lowered == "%2e." || lowered == "%2e%2e";
}

using Ipv6 = std::array<std::uint16_t, 8>;

// Reads the text between the brackets into eight 16-bit pieces, or gives nothing if it is
// malformed. While reading, "::" counts as a single zero piece and compress remembers the index
// just after it; the pieces that follow are moved to the end once their number is known. Empty
// text is refused, because it has neither eight pieces nor a "::".
std::optional<Ipv6> parse_ipv6(std::string_view input) {
    Ipv6 address{};
    std::size_t piece = 0;
    std::optional<std::size_t> compress;
    std::size_t i = 0;
    const auto at = [&input](std::size_t index) {
        return index < input.size() ? input[index] : '\0';
    };
    const auto end = [&input](std::size_t index) { return index >= input.size(); };

    if (at(i) == ':') {
        if (at(i + 1) != ':') {
            return std::nullopt;
        }
        i += 2;
        compress = ++piece;
    }
    while (!end(i)) {
        // Keeps every later write to address[piece] inside the array, and refuses a ninth piece.
        if (piece == 8) {
            return std::nullopt;
        }
        // The colon that ends a piece is consumed with that piece, so a colon found here is the
        // second one of "::". Only one "::" is allowed, since two would leave the length of each
        // gap undecided.
        if (at(i) == ':') {
            if (compress) {
                return std::nullopt;
            }
            ++i;
            compress = ++piece;
            continue;
        }
        unsigned value = 0;
        std::size_t length = 0;
        while (length < 4 && !end(i) && is_hex(at(i))) {
            value = value * 16 + static_cast<unsigned>(hex_value(at(i)));
            ++i;
            ++length;
        }
        if (at(i) == '.' && !end(i)) {
            // A dotted IPv4 tail fills two pieces, so it may start at piece 6 at the latest.
            if (length == 0 || piece > 6) {
                return std::nullopt;
            }
            // The digits were just read as hex; go back and read them again as decimal.
            i -= length;
            int numbers_seen = 0;
            while (!end(i)) {
                if (numbers_seen > 0) {
                    if (at(i) == '.' && numbers_seen < 4) {
                        ++i;
                    } else {
                        return std::nullopt;
                    }
                }
                if (end(i) || !is_digit(at(i))) {
                    return std::nullopt;
                }
                std::optional<unsigned> part;
                while (!end(i) && is_digit(at(i))) {
                    const auto digit = static_cast<unsigned>(at(i) - '0');
                    if (!part) {
                        part = digit;
                    } else if (*part == 0) {
                        // A digit after a leading zero is refused, so "0" is a valid part and "01"
                        // is not.
                        return std::nullopt;
                    } else {
                        *part = *part * 10 + digit;
                    }
                    if (*part > 255) {
                        return std::nullopt;
                    }
                    ++i;
                }
                // Two decimal parts share one piece: 192 then 168 gives 192 * 256 + 168 = 0xC0A8.
                // The piece index therefore moves on after the second and fourth part only.
                address[piece] = static_cast<std::uint16_t>(address[piece] * 0x100 + *part);
                ++numbers_seen;
                if (numbers_seen == 2 || numbers_seen == 4) {
                    ++piece;
                }
            }
            if (numbers_seen != 4) {
                return std::nullopt;
            }
            break;
        }
        if (!end(i) && at(i) == ':') {
            ++i;
            // A single colon at the end has no piece after it: "1:" is refused, while "1::" goes
            // on to the branch for "::".
            if (end(i)) {
                return std::nullopt;
            }
        } else if (!end(i)) {
            return std::nullopt;
        }
        address[piece] = static_cast<std::uint16_t>(value);
        ++piece;
    }
    if (compress) {
        // Moves the pieces read after "::" to the end, last one first, and leaves zeros in the
        // gap. For "1::2:3", compress is 2 and piece is 4, so two swaps put 3 at index 7 and 2 at
        // index 6, giving 1,0,0,0,0,0,2,3.
        std::size_t swaps = piece - *compress;
        piece = 7;
        while (piece != 0 && swaps > 0) {
            std::swap(address[piece], address[*compress + swaps - 1]);
            --piece;
            --swaps;
        }
    } else if (piece != 8) {
        return std::nullopt;
    }
    return address;
}

std::string serialize_ipv6(const Ipv6& address) {
    // The first longest run of two or more zero pieces is written as "::".
    std::optional<std::size_t> compress;
    // Starting at 1 leaves a lone zero piece written as "0", and the strict comparison below keeps
    // the first of two equally long runs.
    std::size_t best = 1;
    for (std::size_t start = 0; start < 8;) {
        std::size_t length = 0;
        while (start + length < 8 && address[start + length] == 0) {
            ++length;
        }
        if (length > best) {
            best = length;
            compress = start;
        }
        start += length == 0 ? 1 : length;
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string out;
    bool ignore_zero = false;
    for (std::size_t piece = 0; piece < 8; ++piece) {
        if (ignore_zero && address[piece] == 0) {
            continue;
        }
        ignore_zero = false;
        if (compress == piece) {
            // After an earlier piece one colon is already written, so one more completes "::"; at
            // the start both are needed. 1,0,0,0,0,0,2,3 comes out as "1::2:3".
            out += piece == 0 ? "::" : ":";
            ignore_zero = true;
            continue;
        }
        std::string hex;
        // The test comes after the digit is written, so a zero piece still gives "0" and no piece
        // gets leading zeros.
        for (unsigned value = address[piece];;) {
            hex.insert(hex.begin(), digits[value & 0xFU]);
            value >>= 4U;
            if (value == 0) {
                break;
            }
        }
        out += hex;
        if (piece != 7) {
            out += ':';
        }
    }
    return out;
}

// The host of a URL that is not special: an IPv6 address in brackets, or an
// opaque host without the forbidden host code points.
std::optional<std::string> parse_opaque_host(std::string_view input) {
    if (!input.empty() && input.front() == '[') {
        if (input.size() < 2 || input.back() != ']') {
            return std::nullopt;
        }
        const auto address = parse_ipv6(input.substr(1, input.size() - 2));
        if (!address) {
            return std::nullopt;
        }
        return "[" + serialize_ipv6(*address) + "]";
    }
    // The explicit length is needed because the list starts with a NUL, at which a plain literal
    // would end. Keep it equal to the number of characters when editing the list.
    constexpr std::string_view forbidden{"\0\t\n\r #/:<>?@[\\]^|", 17};
    if (input.find_first_of(forbidden) != std::string_view::npos) {
        return std::nullopt;
    }
    return encoded(input, EncodeSet::c0_control);
}

bool parse_authority(const UrlParts& parts, LinkUrl& url) {
    if (parts.host.empty() && (parts.port || parts.userinfo)) {
        return false;
    }
    if (parts.userinfo) {
        const std::string_view userinfo = *parts.userinfo;
        // Only the first colon separates the two. Later ones belong to the password and are
        // encoded: "a:b:c" gives user "a" and password "b%3Ac".
        const auto colon = userinfo.find(':');
        url.username = encoded(userinfo.substr(0, colon), EncodeSet::userinfo);
        if (colon != std::string_view::npos) {
            url.password = encoded(userinfo.substr(colon + 1), EncodeSet::userinfo);
        }
    }
    auto host = parse_opaque_host(parts.host);
    if (!host) {
        return false;
    }
    url.host = std::move(*host);
    if (parts.port) {
        auto port = read_port(*parts.port);
        if (!port) {
            return false;
        }
        url.port = port.value();
    }
    return true;
}

// The segments of a hierarchical path after its first "/", resolving "." and "..".
void parse_path(std::string_view text, std::vector<std::string>& path) {
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = text.find('/', from);
        const bool last = slash == std::string_view::npos;
        const std::string segment = encoded(
            text.substr(from, last ? std::string_view::npos : slash - from), EncodeSet::path);
        // ".." removes the segment before it, or nothing at the root. As the last segment, "." or
        // ".." leaves an empty one, which keeps the closing slash: "a/./b/../c" gives a, c, and
        // "a/b/.." gives a and an empty segment.
        if (is_double_dot(segment)) {
            if (!path.empty()) {
                path.pop_back();
            }
            if (last) {
                path.emplace_back();
            }
        } else if (is_single_dot(segment)) {
            if (last) {
                path.emplace_back();
            }
        } else {
            path.push_back(segment);
        }
        if (last) {
            return;
        }
        from = slash + 1;
    }
}

void parse_opaque_path(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a query or fragment can follow a space at the end (the input is
        // trimmed); it is kept as "%20" so the text reads back the same.
        if (text[i] == ' ' && i + 1 == text.size()) {
            out += "%20";
        } else {
            percent_encode(out, text.substr(i, 1), EncodeSet::c0_control);
        }
    }
}

}  // namespace

std::optional<LinkUrl> parse_link_url(std::string_view raw) {
    const std::string repaired = replace_invalid_utf8(raw);
    std::string_view trimmed = repaired;
    // Without the unsigned cast, bytes from 0x80 up could compare as negative and be trimmed as if
    // they were control characters.
    while (!trimmed.empty() && static_cast<unsigned char>(trimmed.front()) <= 0x20) {
        trimmed.remove_prefix(1);
    }
    while (!trimmed.empty() && static_cast<unsigned char>(trimmed.back()) <= 0x20) {
        trimmed.remove_suffix(1);
    }
    std::string input;
    for (const char c : trimmed) {
        // Tabs and line breaks are dropped inside the text too, before splitting, so a link broken
        // over two lines is joined again.
        if (c != '\t' && c != '\n' && c != '\r') {
            input += c;
        }
    }

    const auto parts = split_url(input);
    if (!parts) {
        return std::nullopt;  // no scheme, and there is no base to resolve against
    }
    LinkUrl url;
    for (const char c : parts->scheme) {
        url.scheme += lower(c);
    }
    if (is_special(url.scheme)) {
        // Returns before the other parts are looked at, so a special link is not checked for a
        // valid host or port here.
        url.special = true;
        return url;
    }
    if (parts->fragment) {
        url.fragment = encoded(*parts->fragment, EncodeSet::fragment);
    }
    if (parts->query) {
        url.query = encoded(*parts->query, EncodeSet::query);
    }
    if (parts->has_authority) {
        if (!parse_authority(*parts, url)) {
            return std::nullopt;
        }
        if (!parts->path.empty()) {
            // Drops the first character unseen, relying on a path after an authority to start with
            // "/". With no path at all the segment list stays empty, and no slash is written after
            // the host.
            parse_path(parts->path.substr(1), url.path);
        }
    } else if (parts->path.starts_with('/')) {
        parse_path(parts->path.substr(1), url.path);
    } else {
        // No leading slash, as in "mailto:a@b", or no path: dots and slashes have no meaning here
        // and are kept as text.
        url.opaque_path = true;
        parse_opaque_path(parts->path, url.opaque);
    }
    return url;
}

std::string serialize_link_url(const LinkUrl& url) {
    if (url.special) {
        return {};
    }
    std::string out = url.scheme + ":";
    if (url.host) {
        out += "//";
        // A password without a user name still needs the "@", as in ":pw@". An empty password is
        // written without its colon, so "user:@" becomes "user@".
        if (!url.username.empty() || !url.password.empty()) {
            out += url.username;
            if (!url.password.empty()) {
                out += ":" + url.password;
            }
            out += "@";
        }
        out += *url.host;
        if (url.port) {
            out += ":" + std::to_string(*url.port);
        }
    }
    if (url.opaque_path) {
        out += url.opaque;
    } else {
        // Without a host, an empty first segment would make the path start with "//" and read back
        // as an authority. The segments "" and "x" are therefore written "/.//x", and parsing
        // drops the "." again.
        if (!url.host && url.path.size() > 1 && url.path.front().empty()) {
            out += "/.";
        }
        for (const auto& segment : url.path) {
            out += "/" + segment;
        }
    }
    // Tests presence, not content: an empty query still writes its "?", and an empty fragment its
    // "#".
    if (url.query) {
        out += "?" + *url.query;
    }
    if (url.fragment) {
        out += "#" + *url.fragment;
    }
    return out;
}

}  // namespace kestrane
