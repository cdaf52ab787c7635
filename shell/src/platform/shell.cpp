#include "platform/shell.h"

namespace kestrane::platform {

Builder& Builder::plugin(Plugin plugin) {
    trace("register plugin " + plugin.name);
    plugins_.push_back(std::move(plugin));
    return *this;
}

Builder& Builder::invoke_handler(CommandHandler handler) {
    trace("install command handler");
    handler_ = std::move(handler);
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
