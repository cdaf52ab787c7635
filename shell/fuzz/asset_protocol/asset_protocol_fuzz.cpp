// Any request address: the asset protocol always answers one of the table's
// files, with a type, and its path handling is stable.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "context/asset_protocol.h"
#include "fixture_assets.h"

using namespace kestrane::context;
using kestrane::app_origin;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static const AssetTable table = fixture_assets();

    for (const std::string& url :
         {std::string(input), std::string(app_origin) + "/" + std::string(input)}) {
        const AssetLookup lookup = find_asset(table, url, app_origin);
        check(lookup.asset != nullptr);  // the host page is always there
        check(lookup.key == lookup.asset->path);
        check(asset_key(lookup.key) == lookup.key);

        const AssetAnswer answer = serve_asset(table, url, app_origin, "app://localhost");
        check(answer.status == 200);
        check(!answer.content_type.empty());
        check(answer.body.size() == lookup.asset->size || lookup.key.ends_with(".html"));
    }

    // Decoding always yields valid UTF-8, and keys are normal forms.
    const std::string decoded = percent_decode_lossy(input);
    check(utf8_lossy(decoded) == decoded);
    const std::string key = asset_key(input);
    check(!key.empty() && key.front() == '/');
    check(asset_key(key) == key);
    check(key == "/" || key.find("//") == std::string::npos);
    return 0;
}
