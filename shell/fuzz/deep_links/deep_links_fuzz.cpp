// Any bytes as a second start's frame, as its text and as a link: nothing
// crashes, the text splits and joins back the same, and every link the parser
// accepts is written so that it reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/deep_link/deep_links.h"
#include "core/link_url.h"
#include "core/second_start_message.h"

using namespace kestrane;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void check_link(std::string_view text) {
    const auto url = parse_link_url(text);
    if (!url || url->special) {
        return;
    }
    const std::string href = serialize_link_url(*url);
    check(is_valid_utf8(href));
    const auto again = parse_link_url(href);
    check(again.has_value() && !again->special && again->scheme == url->scheme);
    check(serialize_link_url(*again) == href);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    FrameReader reader;
    if (reader.feed(bytes) == FrameReader::State::complete) {
        check(encode_frame(reader.frame().tag, reader.frame().payload) ==
              std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    const SecondStart start = decode_second_start_text(bytes);
    check(is_valid_utf8(start.working_directory));
    const std::string text = encode_second_start_text(start.working_directory, start.arguments);
    const SecondStart again =
        decode_second_start_text({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    check(again.working_directory == start.working_directory && again.arguments == start.arguments);

    check_link(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& argument : start.arguments) {
        check_link(argument);
    }
    if (const auto link = deep_link_from_arguments(start.arguments, {"kestrane"})) {
        check(link->starts_with("kestrane:"));
        check(deep_link_payload(*link).size() > link->size());
    }
    return 0;
}
