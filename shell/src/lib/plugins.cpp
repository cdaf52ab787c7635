/*
 * Builds plugins that carry little more than a name: the initializer ignores the app and succeeds,
 * and the operations stay empty. The updater's plugin is built separately, because it has real
 * work to do.
 */
#include "lib/plugins.h"

#include "lib/launch_options.h"

namespace kestrane {
namespace {

platform::Plugin named(const char* name) {
    return platform::Plugin{name, [](platform::App&) { return success(); }, {}};
}

}  // namespace

platform::Plugin single_instance_plugin() { return named("single-instance"); }
platform::Plugin opener_plugin() { return named("opener"); }
platform::Plugin deep_link_plugin() { return named("deep-link"); }
platform::Plugin http_plugin() { return named("http"); }

platform::Plugin process_plugin() { return named("process"); }
platform::Plugin clipboard_plugin() { return named("clipboard-manager"); }

}  // namespace kestrane
