/*
 * Exposes the updater service to pages while swapping handles at the border, so a page holds
 * bridge resource ids and the service sees its own numbers. A call is read into its arguments and
 * an optional event channel, run() replaces the page's id with the held handle, and the operation
 * goes to the blocking pool. Events and answers come back through the main thread, where a handle
 * in an answer is stored as a new resource.
 */
#include "commands/updater/updater_commands.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "commands/bridge.h"
#include "commands/updater/updater_operations.h"
#include "core/json_text.h"
#include "platform/main_thread.h"

namespace kestrane::commands {
namespace {

using nlohmann::json;

// An update the service holds, as the page holds it.
struct UpdateHandle final : Resource {
    explicit UpdateHandle(std::uint64_t service_handle) : handle(service_handle) {}
    // Gives the service its handle back when the resource is closed; nobody waits for the result,
    // so a failure is dropped.
    void closed() override {
        run_updater_operation("release", json_text(json{{"handle", handle}}), {},
                              [](const Answer&) {});
    }
    std::uint64_t handle;
};

struct UpdaterArgs {
    json arguments;                        // with the service's own handle
    std::optional<std::uint64_t> channel;  // the page's `onEvent`
};

// Both ids are optional, but one that is present and cannot be read fails the whole call. With
// {"handle": 3, "onEvent": 9} the result is arguments {"handle": 3} and channel 9.
Result<UpdaterArgs> read_updater_arguments(const CommandArgs& args) {
    UpdaterArgs read{args.object(), std::nullopt};
    if (args.value("handle") != nullptr) {
        auto id = args.id("handle");
        if (!id) {
            return id.error();
        }
        read.arguments["handle"] = id.value();  // still the page's id here
    }
    if (args.given("onEvent")) {
        auto id = args.id("onEvent");
        if (!id) {
            return id.error();
        }
        read.channel = id.value();
    }
    read.arguments.erase("onEvent");
    return read;
}

void run(const std::string& operation, UpdaterArgs args, const Call& call) {
    Bridge* bridge = call.bridge;
    if (args.arguments.contains("handle")) {
        const auto id = args.arguments["handle"].get<std::uint64_t>();
        // A resource of another type casts to null, so its id is refused here and never reaches
        // the service.
        auto held = std::dynamic_pointer_cast<UpdateHandle>(bridge->resource(id));
        if (!held) {
            call.respond(Answer::error("The resource " + std::to_string(id) + " does not exist."));
            return;
        }
        args.arguments["handle"] = held->handle;
    }
    updater::DownloadEvents events;
    if (args.channel) {
        events = [bridge, label = call.window_label,
                  event =
                      "updater://channel/" + std::to_string(*args.channel)](const json& payload) {
            platform::post_to_main_thread([bridge, label, event, text = json_text(payload)] {
                bridge->emit_to(event, text, label);
            });
        };
    }
    // A handle in the answer becomes a resource id of the bridge, on the main thread.
    Respond answer = [bridge, respond = call.respond](Answer given) {
        platform::post_to_main_thread([bridge, respond, given = std::move(given)]() mutable {
            if (given.kind == Answer::Kind::value) {
                // Parsing without exceptions yields a discarded value on bad text, which is not an
                // object, so the answer passes through unchanged.
                json value = json::parse(given.text, nullptr, false);
                if (value.is_object() && value.contains("handle") &&
                    value["handle"].is_number_unsigned()) {
                    // If the service answers handle 7 and the bridge assigns id 3, the page gets
                    // 3, and run() turns 3 back into 7 on a later call.
                    value["handle"] = bridge->add_resource(
                        std::make_shared<UpdateHandle>(value["handle"].get<std::uint64_t>()));
                    given = Answer::json(json_text(value));
                }
            }
            respond(std::move(given));
        });
    };
    run_updater_operation(operation, json_text(args.arguments), std::move(events),
                          std::move(answer));
}

}  // namespace

void add_updater_commands(Registry& registry) {
    for (const std::string operation : {"check", "download", "install", "download_and_install"}) {
        (void)registry.add(command<UpdaterArgs>("updater." + operation, Access::granted, "updater",
                                                read_updater_arguments,
                                                [operation](UpdaterArgs args, const Call& call) {
                                                    run(operation, std::move(args), call);
                                                }));
    }
}

}  // namespace kestrane::commands
