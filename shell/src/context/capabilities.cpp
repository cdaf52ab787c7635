#include "context/capabilities.h"

namespace kestrane::context {

Capabilities build_capabilities() {
    return Capabilities{.windows = {"main", "till"}, .local_pages_only = true};
}

}  // namespace kestrane::context
