/*
 * Turns a start's directory and arguments into text and back, and wraps bytes in a length-prefixed
 * frame. A sender calls encode_second_start_text and then encode_frame; the receiver feeds
 * arriving bytes to a FrameReader and, once it reports complete, passes the frame's payload to
 * decode_second_start_text. The reader keeps its progress between calls, so a frame may arrive in
 * pieces of whatever size.
 */
#include "core/second_start_message.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr std::size_t frame_header_size = 8;

// Lowest byte first whatever the host's byte order: 1542 is 0x0606 and goes out as 06 06 00 00.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Needs four readable bytes. Each is widened before its shift, since a plain int could not hold a
// top byte of 0x80 or more shifted by 24.
std::uint32_t get_u32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8U) |
           (static_cast<std::uint32_t>(bytes[2]) << 16U) |
           (static_cast<std::uint32_t>(bytes[3]) << 24U);
}

}  // namespace

std::string encode_second_start_text(std::string_view working_directory,
                                     const std::vector<std::string>& arguments) {
    // The receiver's repair would turn an invalid path into the name of a different directory, so
    // none is sent instead.
    std::string text = is_valid_utf8(working_directory) ? std::string(working_directory) : "";
    for (const auto& argument : arguments) {
        text += '|';
        text += argument;
    }
    text += '\0';
    return text;
}

SecondStart decode_second_start_text(std::span<const std::uint8_t> payload) {
    // Without a NUL the search ends at the payload's end and the whole payload is text.
    const auto nul = std::find(payload.begin(), payload.end(), std::uint8_t{0});
    const std::string_view raw(reinterpret_cast<const char*>(payload.data()),
                               static_cast<std::size_t>(nul - payload.begin()));
    const std::string text = replace_invalid_utf8(raw);

    std::vector<std::string> pieces;
    std::size_t from = 0;
    // At least one piece is pushed even for empty text, which keeps pieces.front() below valid.
    // "/home|app||x" gives the directory "/home" and the arguments "app", "" and "x".
    while (true) {
        const std::size_t bar = text.find('|', from);
        pieces.push_back(
            text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) {
            break;
        }
        from = bar + 1;
    }
    SecondStart start;
    start.working_directory = std::move(pieces.front());
    start.arguments.assign(std::make_move_iterator(pieces.begin() + 1),
                           std::make_move_iterator(pieces.end()));
    return start;
}

std::vector<std::uint8_t> encode_frame(std::uint32_t tag, std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> frame;
    frame.reserve(frame_header_size + payload.size());
    put_u32(frame, tag);
    put_u32(frame, static_cast<std::uint32_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

FrameReader::State FrameReader::feed(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty() && state_ == State::incomplete) {
        // While length_ is unset the header is still being gathered, possibly over several calls.
        if (!length_) {
            const std::size_t take = std::min(frame_header_size - header_.size(), bytes.size());
            header_.insert(header_.end(), bytes.begin(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(take));
            bytes = bytes.subspan(take);
            if (header_.size() == frame_header_size) {
                frame_.tag = get_u32(header_.data());
                length_ = get_u32(header_.data() + 4);
                // Checked before the reserve, so that a length the sender merely claims cannot
                // cause a huge allocation.
                if (*length_ > max_second_start_payload) {
                    state_ = State::refused;
                    break;
                }
                frame_.payload.reserve(*length_);
            }
        } else {
            const std::size_t take =
                std::min<std::size_t>(*length_ - frame_.payload.size(), bytes.size());
            frame_.payload.insert(frame_.payload.end(), bytes.begin(),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(take));
            bytes = bytes.subspan(take);
        }
        // Tested right after the header as well: a frame of length 0 is complete without a further
        // byte, and the loop would not run again to notice it.
        if (length_ && frame_.payload.size() == *length_) {
            state_ = State::complete;
        }
    }
    // Also catches bytes fed in a later call, when the loop is skipped because the state is
    // already complete. A refused reader stays refused.
    if (state_ == State::complete && !bytes.empty()) {
        state_ = State::refused;
    }
    return state_;
}

}  // namespace kestrane
