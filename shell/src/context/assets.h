// The web client's build output, compiled into the program as one constant
// table of Brotli-compressed files. Nothing is unpacked until it is asked for.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace kestrane::context {

struct EmbeddedAsset {
    std::string_view
        path;  // "/index.html", "/assets/index-abc.js": leading "/", "/" between folders
    const unsigned char* stored;  // Brotli stream of the whole file
    std::size_t stored_size;
    std::size_t size;  // length after decompression
};

// Entries sorted by path (byte order), as the generator writes them.
class AssetTable {
  public:
    constexpr AssetTable() = default;
    constexpr explicit AssetTable(std::span<const EmbeddedAsset> entries) : entries_(entries) {}

    [[nodiscard]] const EmbeddedAsset* find(std::string_view key) const;
    [[nodiscard]] std::span<const EmbeddedAsset> entries() const { return entries_; }

  private:
    std::span<const EmbeddedAsset> entries_;
};

// Decompresses one asset into a fresh buffer of its recorded size.
Result<std::string> decompress(const EmbeddedAsset& asset);

}  // namespace kestrane::context
