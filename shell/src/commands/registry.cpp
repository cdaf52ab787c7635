/*
 * Stores commands in a map keyed by name and builds the entries that take no arguments. An entry
 * made here has the same run signature as one with a typed reader, so a caller treats both alike.
 */
#include "commands/registry.h"

namespace kestrane::commands {

Command command(std::string name, Access access, std::string plugin,
                std::function<void(Call)> body) {
    Command entry{std::move(name), access, std::move(plugin), false, {}};
    entry.run = [body = std::move(body)](const CommandArgs& /*arguments*/, Call call) {
        body(std::move(call));
    };
    return entry;
}

Result<void> Registry::add(Command command) {
    // Copied first because the command is moved into the map, and the error text still needs the
    // name.
    std::string name = command.name;
    if (!commands_.emplace(name, std::move(command)).second) {
        return Error{"the command `" + name + "` is registered twice"};
    }
    return success();
}

// The pointer refers to the map's own node, so adding further commands does not invalidate it.
const Command* Registry::find(std::string_view name) const {
    const auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : &found->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> names;
    names.reserve(commands_.size());
    for (const auto& [name, entry] : commands_) {
        names.push_back(name);
    }
    return names;
}

std::string not_available(std::string_view name) {
    return "The operation `" + std::string(name) +
           "` is not available in this version of Kestrane.";
}

}  // namespace kestrane::commands
