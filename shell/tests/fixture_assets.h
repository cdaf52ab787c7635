#pragma once

#include "context/assets.h"

namespace kestrane::context {

// The table generated from tests/fixtures/dist.
AssetTable fixture_assets();

}  // namespace kestrane::context
