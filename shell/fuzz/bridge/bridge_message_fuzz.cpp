// Any text a page may post: the frame either decodes into a message that
// encodes back to the same message, or is refused; the arguments of a
// decoded message read without crashing, whatever they hold.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/bridge_message.h"
#include "core/command_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrane;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The same input as Base64 reads back the same: only one text stands for given bytes.
    const auto bytes = bytes_from_base64(input);
    if (bytes.ok() && base64_from_bytes(bytes.value()) != input) {
        std::abort();
    }
    const auto decoded = decode_bridge_message(input);
    if (!decoded.ok()) {
        return 0;
    }
    const auto& message = decoded.value();
    const auto again = decode_bridge_message(encode_bridge_message(message));
    if (!again.ok() || again.value().key != message.key || again.value().name != message.name ||
        again.value().raw_body != message.raw_body || again.value().bytes != message.bytes ||
        again.value().arguments_json != message.arguments_json) {
        std::abort();
    }
    const CommandArgs args(message.name, message.arguments_json);
    for (const char* key : {"host", "port", "data", "url"}) {
        (void)args.text(key);
        (void)args.port(key);
        (void)args.bytes(key);
    }
    return 0;
}
