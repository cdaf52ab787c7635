// Which window may call which plugin operation: one grant set for the whole
// program, compiled in and never changed while it runs.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "context/url_pattern.h"

namespace kestrane::context {

// One granted operation. Two entries for the same operation act as one.
struct GrantEntry {
    std::string_view plugin;
    std::string_view operation;
    std::vector<std::string_view> windows;  // exact window labels
    bool local_only = true;                 // only pages served by the asset protocol
    int scope = 0;                          // command scope number, 0 for none
};

struct Capabilities {
    std::vector<std::string> windows;  // exact window labels
    bool local_pages_only = true;      // pages served by the asset protocol
    std::vector<GrantEntry> grants;
    std::map<int, UrlScope> command_scopes;
    std::map<std::string, UrlScope> plugin_scopes;  // by plugin name
};

Capabilities build_capabilities();

// Every distinct granted operation as "plugin.operation".
std::vector<std::string> granted_operation_names(const Capabilities& capabilities);

}  // namespace kestrane::context
