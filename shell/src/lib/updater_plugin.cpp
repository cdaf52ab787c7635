/*
 * Connects the updater service to the shell. Initialization builds checked settings, creates the
 * service and stores it in one shared slot; until that succeeds, operations are answered with an
 * error. Each later operation takes its own reference to the service on the main thread, then runs
 * on the blocking pool with JSON arguments and answers from there. Test builds can override the
 * settings and can also run a whole update at startup.
 */
#include "lib/updater_plugin.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "lib/launch_options.h"
#include "lib/plugins.h"
#include "platform/executable_swap.h"
#include "platform/runtime.h"
#include "updater/manifest.h"

namespace kestrane {
namespace {

using nlohmann::json;

// Set once by the plugin on the main thread; the bridge reads it there too.
std::shared_ptr<updater::UpdaterService>& installed_service() {
    // A function-local static is created on first use and starts empty, which is how a missing
    // setup is recognised. There is no lock, so access must stay on the main thread.
    static std::shared_ptr<updater::UpdaterService> service;
    return service;
}

Result<updater::UpdaterSettings> settings_from(const context::AppContext& context) {
    const auto& configured = context.config.updater;
    if (configured.endpoints.empty()) {
        return Error{"updater: no update endpoint is configured"};
    }
    updater::UpdaterSettings settings;
    // Only the first configured endpoint is used; the emptiness check above makes front() valid.
    settings.endpoint = configured.endpoints.front();
    settings.pubkey = configured.pubkey;
    settings.running_version = context.config.version;
    settings.platform = std::string(updater::current_platform_key());
#ifdef KESTRANE_TEST_BUILD
    const auto& overrides = launch_options().updater;
    if (!overrides.endpoint.empty()) {
        settings.endpoint = overrides.endpoint;
    }
    if (!overrides.pubkey.empty()) {
        settings.pubkey = overrides.pubkey;
    }
    settings.extra_ca_file = overrides.extra_ca_file;
#endif
    if (settings.endpoint.rfind("https://", 0) != 0) {
        return Error{"updater: the update endpoint is not an https address: " + settings.endpoint};
    }
    // The key is parsed here only to fail at setup when it is unreadable; the settings keep the
    // text form.
    if (auto key = updater::read_configured_public_key(settings.pubkey); !key) {
        return Error{"updater: " + key.error().message};
    }
    // Resolved now, while it still names the file this process started from.
    auto executable = platform::running_executable_path();
    if (!executable) {
        return Error{"updater: " + executable.error().message};
    }
    settings.install_target = std::move(executable).value();
    return settings;
}

#ifdef KESTRANE_TEST_BUILD
void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The update flow of the client, run by the program itself: check, download
// and install with the events printed, then start the installed program in
// place of this one with the same arguments. A program with nothing to update
// prints its version and ends.
void update_at_start(const std::shared_ptr<updater::UpdaterService>& service) {
    platform::spawn_blocking([service] {
        const auto offer = service->check();
        if (!offer) {
            // Wrapping the message in json quotes and escapes it, so a message with line breaks
            // still prints as one line. Exit status 3 marks a failed update, 0 nothing to update.
            say("update-error " + json(offer.error().message).dump());
            std::exit(3);
        }
        say("update-check " + offer.value().dump());
        if (offer.value().is_null()) {
            say("update-current " + service->settings().running_version);
            std::exit(0);
        }
        const auto installed = updater::call_updater(
            *service, "download_and_install", {{"handle", offer.value()["handle"]}},
            [](const json& event) { say("update-event " + event.dump()); });
        if (!installed) {
            say("update-error " + json(installed.error().message).dump());
            std::exit(3);
        }
        say("update-installed");
        // The arguments are read back from the kernel as bytes separated by NULs. For "app\0-x\0",
        // 7 bytes long, the first NUL is at 3 and the second at 6, giving "app" and "-x"; start
        // then becomes 7 and the loop ends. Empty arguments are kept, and a last one without a NUL
        // runs to the end.
        std::ifstream command_line("/proc/self/cmdline", std::ios::binary);
        const std::string raw{std::istreambuf_iterator<char>(command_line), {}};
        std::vector<std::string> arguments;
        for (std::size_t start = 0; start < raw.size();) {
            const auto end = raw.find('\0', start);
            arguments.push_back(raw.substr(start, end - start));
            start = end == std::string::npos ? raw.size() : end + 1;
        }
        // These pointers refer into the strings of the arguments vector, so it must not change
        // from here until execv. The extra slot holds the null pointer that ends the list.
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(service->settings().install_target.c_str(), argv.data());
        // Reached only when execv failed, since on success it replaces the process and does not
        // return.
        say("update-error \"the installed program could not be started\"");
        std::exit(3);
    });
}
#endif

}  // namespace

platform::Plugin updater_plugin() {
    platform::Plugin plugin{"updater", {}, {}};
    plugin.initialize = [](platform::App& app) -> Result<void> {
        if (launch_options().fault == InjectedFault::setup) {
            return Error{"updater: the update endpoint could not be set up (injected fault)"};
        }
        // A failure here returns before the slot is filled, so the service is never present with
        // half-checked settings.
        auto settings = settings_from(app.context());
        if (!settings) {
            return settings.error();
        }
        installed_service() =
            std::make_shared<updater::UpdaterService>(std::move(settings).value());
#ifdef KESTRANE_TEST_BUILD
        if (launch_options().updater.update_at_start) {
            update_at_start(installed_service());
        }
#endif
        return success();
    };
    plugin.operations.run = [](platform::PluginCall call) {
        // The channel is moved out first so that the event callback owns it, as events arrive
        // after this function has returned.
        auto channel = std::move(call.channel);
        run_updater_operation(
            call.operation, std::move(call.arguments_json),
            [channel](const json& event) { channel(event.dump()); }, std::move(call.respond));
    };
    // A release has no page waiting for it, so it goes through the same path with no event
    // callback and a responder that drops the answer.
    plugin.operations.release = [](std::uint64_t handle) {
        run_updater_operation("release", json{{"handle", handle}}.dump(), {}, [](const platform::Answer&) {});
    };
    return plugin;
}

void run_updater_operation(std::string_view operation, std::string arguments_json,
                           updater::DownloadEvents events, platform::Respond respond) {
    auto service = installed_service();
    if (!service) {
        respond(platform::Answer::error("the updater is not set up"));
        return;
    }
    // The operation name is copied because the view may not outlive this call. The captured
    // service pointer keeps the service alive until the job ends.
    platform::spawn_blocking([service, name = std::string(operation),
                              arguments_json = std::move(arguments_json),
                              events = std::move(events), respond = std::move(respond)] {
        // The false argument turns off parse exceptions: malformed text comes back as a discarded
        // value and is answered as an error.
        json arguments = json::parse(arguments_json, nullptr, false);
        if (arguments.is_discarded()) {
            respond(platform::Answer::error("invalid args: expected an object"));
            return;
        }
        const auto answer = updater::call_updater(*service, name, arguments, events);
        respond(answer ? platform::Answer::json(answer.value().dump())
                       : platform::Answer::error(answer.error().message));
    });
}

}  // namespace kestrane
