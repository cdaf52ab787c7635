// Which window may call which plugin operation. The grant table is filled in
// with the plugins that use it; until then it holds the windows it covers.
#pragma once

#include <string>
#include <vector>

namespace kestrane::context {

struct Capabilities {
    std::vector<std::string> windows;  // exact window labels
    bool local_pages_only = true;      // pages served by the asset protocol
};

Capabilities build_capabilities();

}  // namespace kestrane::context
