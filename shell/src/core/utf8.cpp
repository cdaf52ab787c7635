/*
 * Walks text one UTF-8 sequence at a time. next_utf8_step holds the validity rules, and the
 * checking, decoding and repairing functions all go through it, so they agree on what is valid.
 * Each step takes at least one byte, which is what ends the loops that advance by its length.
 */
#include "core/utf8.h"

#include <array>
#include <cstddef>

namespace kestrane {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

struct Utf8Step {
    std::size_t length;  // bytes taken
    bool valid;
};

// The next sequence at i: a valid one whole, or else the longest start of one
// (at least one byte) that a single U+FFFD replaces.
Utf8Step next_utf8_step(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return {1, true};
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte's range varies with the lead. 0xA0 after 0xE0 shuts out overlong
        // forms, and 0x9F after 0xED stops before the surrogates at U+D800.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // 0x90 after 0xF0 starts at U+10000, and 0x8F after 0xF4 ends at U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= s.size()) {
            return {k, false};
        }
        const unsigned char b = byte(i + k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) {
            // The offending byte is not counted and begins the next step: E2 41 becomes one U+FFFD
            // followed by "A".
            return {k, false};
        }
    }
    return {length, true};
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = next_utf8_step(text, i);
        if (!step.valid) {
            return false;
        }
        i += step.length;
    }
    return true;
}

std::optional<CodePoint> decode_utf8_at(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const Utf8Step step = next_utf8_step(text, pos);
    if (!step.valid) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    // Indexed by sequence length, masking off the lead's marker bits. For E2 82 AC the value goes
    // 0x2, 0x82, 0x20AC.
    constexpr std::array<unsigned char, 5> lead_bits = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = lead & lead_bits[step.length];
    for (std::size_t k = 1; k < step.length; ++k) {
        value = (value << 6U) | (static_cast<unsigned char>(text[pos + k]) & 0x3FU);
    }
    return CodePoint{value, step.length};
}

std::optional<CodePoint> decode_utf8_before(std::string_view text, std::size_t end) {
    if (end == 0 || end > text.size()) {
        return std::nullopt;
    }
    // A sequence is at most four bytes: its lead is the first byte that is
    // not a continuation byte, looking back from `end`.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80) {
        --start;
    }
    const auto decoded = decode_utf8_at(text, start);
    // The length must reach exactly to `end`. For "A" followed by a stray 0x80 the search stops at
    // "A", which decodes with length 1 and falls short, so the result is nothing.
    if (!decoded || start + decoded->length != end) {
        return std::nullopt;
    }
    return decoded;
}

std::string replace_invalid_utf8(std::string_view text) {
    std::string out;
    // A first estimate only: a replacement takes three bytes, so the output can outgrow the input.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = next_utf8_step(text, i);
        if (step.valid) {
            out.append(text.substr(i, step.length));
        } else {
            out += replacement_character;
        }
        i += step.length;
    }
    return out;
}

}  // namespace kestrane
