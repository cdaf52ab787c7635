// Key and signature texts: the signature comes from the network, the key
// from the build. Any bytes must give a value or an error; a signature read
// must verify to a refusal, never a crash.
#include <cstdint>
#include <string_view>

#include "updater/minisign.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrane::updater;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto key = read_minisign_public_key(text);
    (void)read_configured_public_key(text);
    const auto signature = read_minisign_signature(text);
    if (signature) {
        (void)signed_version(signature.value().trusted_comment);
        if (key) {
            (void)verify_minisign(key.value(), signature.value(), {data, size});
        }
        MinisignPublicKey zero_key;
        zero_key.key_id = signature.value().key_id;
        (void)verify_minisign(zero_key, signature.value(), {data, size});
    }
    return 0;
}
