// Names for the cases of a parameterised test: the same in every build (never
// the printed bytes of the case, which hold addresses) and readable in a list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrane::testing_support {

// "<index>_<text>" with every character outside [A-Za-z0-9] written as '_'
// (a byte above 0x7F as 'x' and its two hex digits), so that two cases with
// the same text still differ.
inline std::string case_name(std::size_t index, std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string name = std::to_string(index);
    name += '_';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z')) {
            name += c;
        } else if (byte > 0x7F) {
            name += 'x';
            name += digits[byte >> 4];
            name += digits[byte & 0x0F];
        } else if (name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

}  // namespace kestrane::testing_support
