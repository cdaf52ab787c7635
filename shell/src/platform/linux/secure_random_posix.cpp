/*
 * Draws the requested number of bytes from the kernel and returns them as lower-case hex, two
 * digits per byte; a failed draw throws, so no partial text is returned.
 */
#include <sys/random.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/secure_random.h"

namespace kestrane::platform {

std::string random_hex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    std::size_t filled = 0;
    while (filled < data.size()) {
        const ssize_t got = getrandom(data.data() + filled, data.size() - filled, 0);
        if (got <= 0) {
            throw std::runtime_error("no random bytes from the system");
        }
        // One call may deliver fewer bytes than asked.
        filled += static_cast<std::size_t>(got);
    }
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    for (const unsigned char byte : data) {
        // High half first: 0x3f becomes "3f".
        text += digits[byte >> 4U];
        text += digits[byte & 15U];
    }
    return text;
}

}  // namespace kestrane::platform
