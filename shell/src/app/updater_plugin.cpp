#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/launch_options.h"
#include "app/plugins.h"
#include "commands/updater/updater_operations.h"
#include "platform/blocking_pool.h"
#include "platform/executable_swap.h"
#include "platform/main_thread.h"
#include "platform/restart.h"
#include "updater/manifest.h"

namespace kestrane {
namespace {

using nlohmann::json;

Result<updater::UpdaterSettings> settings_from(const context::Configuration& config) {
    const auto& configured = config.updater;
    if (configured.endpoints.empty()) {
        return Error{"updater: no update endpoint is configured"};
    }
    updater::UpdaterSettings settings;
    settings.endpoint = configured.endpoints.front();
    settings.pubkey = configured.pubkey;
    settings.running_version = config.version;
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

// Ends the program with `code` on the main thread. Exiting from the update's worker ran the
// program's static destructors while the main thread still used what they destroyed (a rare
// crash of the restarted program as it ended).
void end_with(int code) {
    platform::post_to_main_thread([code] { std::exit(code); });
}

// The update flow of the client, run by the program itself: check, download
// and install with the events printed, then start the installed program in
// place of this one with the same arguments. A program with nothing to update
// prints its version and ends.
void update_at_start(const std::shared_ptr<updater::UpdaterService>& service) {
    platform::spawn_blocking([service] {
        const auto offer = service->check();
        if (!offer) {
            say("update-error " + json(offer.error().message).dump());
            end_with(3);
            return;
        }
        say("update-check " + offer.value().dump());
        if (offer.value().is_null()) {
            say("update-current " + service->settings().running_version);
            end_with(0);
            return;
        }
        const auto installed = updater::call_updater(
            *service, "download_and_install", {{"handle", offer.value()["handle"]}},
            [](const json& event) { say("update-event " + event.dump()); });
        if (!installed) {
            say("update-error " + json(installed.error().message).dump());
            end_with(3);
            return;
        }
        say("update-installed");
        (void)platform::restart_as(service->settings().install_target);
        say("update-error \"the installed program could not be started\"");
        end_with(3);
    });
}
#endif

}  // namespace

platform::Plugin updater_plugin(const context::Configuration& config) {
    platform::Plugin plugin{"updater", {}, {}};
    plugin.initialize = [config](platform::App& /*app*/) -> Result<void> {
        if (launch_options().fault == InjectedFault::setup) {
            return Error{"updater: the update endpoint could not be set up (injected fault)"};
        }
        auto settings = settings_from(config);
        if (!settings) {
            return settings.error();
        }
        auto service = std::make_shared<updater::UpdaterService>(std::move(settings).value());
        commands::install_updater_service(service);
#ifdef KESTRANE_TEST_BUILD
        if (launch_options().updater.update_at_start) {
            update_at_start(service);
        }
#endif
        return success();
    };
    return plugin;
}

}  // namespace kestrane
