// UTF-8 checks and repair, as the WHATWG UTF-8 decoder reads bytes: overlong
// forms, surrogates and values past U+10FFFF are invalid, and each maximal
// invalid subpart becomes one U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace kestrane {

bool is_valid_utf8(std::string_view text);
std::string replace_invalid_utf8(std::string_view text);

}  // namespace kestrane
