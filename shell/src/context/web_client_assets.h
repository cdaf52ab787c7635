// The table generated from the web client's build folder at build time.
#pragma once

#include "context/assets.h"

namespace kestrane::context {

AssetTable web_client_assets();

}  // namespace kestrane::context
