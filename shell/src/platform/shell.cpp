/*
 * Gathers the parts the shell is built from, each call storing its argument and returning the
 * builder for chaining. Steps are traced only through a callback that options() has already
 * stored, so options() comes first.
 */
#include "platform/shell.h"

namespace kestrane::platform {

Builder& Builder::plugin(Plugin plugin) {
    trace("register plugin " + plugin.name);
    plugins_.push_back(std::move(plugin));
    return *this;
}

Builder& Builder::bridge(BridgeFactory factory) {
    trace("install command handler");
    bridge_ = std::move(factory);
    return *this;
}

Builder& Builder::setup(SetupHook hook) {
    trace("install setup hook");
    setup_ = std::move(hook);
    return *this;
}

Builder& Builder::options(ShellOptions options) {
    options_ = std::move(options);
    return *this;
}

void Builder::trace(std::string_view step) const {
    if (options_.trace) {
        options_.trace(step);
    }
}

}  // namespace kestrane::platform
