// UTF-8 checks and repair, as the WHATWG UTF-8 decoder reads bytes: overlong
// forms, surrogates and values past U+10FFFF are invalid, and each maximal
// invalid subpart becomes one U+FFFD.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

bool is_valid_utf8(std::string_view text);
std::string replace_invalid_utf8(std::string_view text);

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes it takes
};

// The code point whose sequence starts at `pos`, or nothing when the bytes
// there are not one valid sequence.
std::optional<CodePoint> decode_utf8_at(std::string_view text, std::size_t pos);

// The code point whose sequence ends just before `end`, or nothing when the
// bytes before it are not one valid sequence.
std::optional<CodePoint> decode_utf8_before(std::string_view text, std::size_t end);

}  // namespace kestrane
