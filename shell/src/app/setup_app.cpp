/*
 * Registers three plugins in a fixed order and stops at the first failure; the updater alone is
 * built from the configuration.
 */
#include "app/setup_app.h"

#include "app/plugins.h"

namespace kestrane {

Result<void> setup_app(platform::App& app, const context::Configuration& config) {
    if (auto added = app.register_plugin(updater_plugin(config)); !added) {
        return added;
    }
    if (auto added = app.register_plugin(process_plugin()); !added) {
        return added;
    }
    return app.register_plugin(clipboard_plugin());
}

}  // namespace kestrane
