/*
 * Compares the embedded fixture table with the build folder it was made from, in both directions,
 * and checks that lookup by key reaches each entry.
 */
#include "context/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixture_assets.h"

namespace kestrane::context {
namespace {

namespace fs = std::filesystem;

TEST(EmbeddedAssetsTest, HoldEveryFileOfTheBuildFolderUnchanged) {
    const fs::path root = KESTRANE_FIXTURE_DIST;
    const AssetTable table = fixture_assets();
    std::size_t files = 0;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file()) {
            continue;
        }
        ++files;
        // A file assets/a.css below the root gets the key "/assets/a.css"; generic_string gives
        // forward slashes on Windows too.
        const std::string key = "/" + item.path().lexically_relative(root).generic_string();
        const EmbeddedAsset* asset = table.find(key);
        ASSERT_NE(asset, nullptr) << key;
        std::ifstream in(item.path(), std::ios::binary);
        const std::string on_disk{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(asset->size, on_disk.size()) << key;
        EXPECT_EQ(decompress(*asset).value(), on_disk) << key;
    }
    // The loop finds files missing from the table; the equal count rules out extra entries.
    EXPECT_EQ(table.entries().size(), files);
}

TEST(EmbeddedAssetsTest, AreSortedSoLookupFindsEachOne) {
    const AssetTable table = fixture_assets();
    for (const auto& entry : table.entries()) {
        // Comparing addresses shows that the very same entry is found, not just an equal one.
        EXPECT_EQ(table.find(entry.path), &entry);
    }
    EXPECT_EQ(table.find("/missing"), nullptr);
    // Keys are matched whole, with their leading slash.
    EXPECT_EQ(table.find("index.html"), nullptr);
}

}  // namespace
}  // namespace kestrane::context
