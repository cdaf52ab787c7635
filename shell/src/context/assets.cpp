#include "context/assets.h"

#include <algorithm>

#include <brotli/decode.h>

namespace kestrane::context {

const EmbeddedAsset* AssetTable::find(std::string_view key) const {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [](const EmbeddedAsset& asset, std::string_view wanted) { return asset.path < wanted; });
    if (it == entries_.end() || it->path != key) {
        return nullptr;
    }
    return &*it;
}

Result<std::string> decompress(const EmbeddedAsset& asset) {
    std::string out(asset.size, '\0');
    std::size_t decoded_size = out.size();
    // The recorded size is exact, so a one-shot decode into the sized buffer
    // either fills it completely or the stored stream is damaged.
    const auto status = BrotliDecoderDecompress(
        asset.stored_size, asset.stored, &decoded_size,
        reinterpret_cast<std::uint8_t*>(
            out.data()));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != asset.size) {
        return Error{"the embedded asset " + std::string(asset.path) +
                     " could not be decompressed"};
    }
    return out;
}

}  // namespace kestrane::context
