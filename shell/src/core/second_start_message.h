// What a second start hands to the running instance: its working directory and
// its arguments as one UTF-8 text, "cwd|program|arg1|...", ended by one NUL
// byte that the length counts. On Linux the text travels in one frame over the
// guard's socket:
//
//   frame  = tag (4 bytes, little-endian) length (4 bytes, little-endian) payload
//   answer = 4 bytes, little-endian 1, once the running instance has handled it
//
// Platform-neutral: a Windows layer sends the same text in a copy-data message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/utf8.h"  // the text is checked and repaired as UTF-8

namespace kestrane {

// The tag of a forwarded start; a frame with another tag is answered and ignored.
inline constexpr std::uint32_t second_start_tag = 1542;
inline constexpr std::uint32_t second_start_answer = 1;
// Far above what a command line can carry; a longer frame is refused unread.
inline constexpr std::size_t max_second_start_payload = std::size_t{4} * 1024 * 1024;

struct SecondStart {
    std::vector<std::string> arguments;  // the program path first
    std::string working_directory;
};

// The text, NUL included. A working directory that is not valid UTF-8 is sent
// empty; arguments go as they are and the receiver repairs what is not UTF-8.
std::string encode_second_start_text(std::string_view working_directory,
                                     const std::vector<std::string>& arguments);

// Reads the payload up to its first NUL, replaces invalid UTF-8 with U+FFFD and
// splits at every "|": the first piece is the working directory, the rest the
// arguments. An argument that held "|" therefore arrives as several.
SecondStart decode_second_start_text(std::span<const std::uint8_t> payload);

struct Frame {
    std::uint32_t tag = 0;
    std::vector<std::uint8_t> payload;
};

std::vector<std::uint8_t> encode_frame(std::uint32_t tag, std::span<const std::uint8_t> payload);

// Collects one frame from bytes as they arrive.
class FrameReader {
  public:
    enum class State { incomplete, complete, refused };

    // Takes what the frame still needs from `bytes` and reports how far it is.
    // Bytes after a complete frame are not part of it and are refused.
    State feed(std::span<const std::uint8_t> bytes);
    [[nodiscard]] State state() const { return state_; }
    // The frame, once complete.
    [[nodiscard]] const Frame& frame() const { return frame_; }

  private:
    std::vector<std::uint8_t> header_;
    std::optional<std::uint32_t> length_;
    Frame frame_;
    State state_ = State::incomplete;
};

}  // namespace kestrane
