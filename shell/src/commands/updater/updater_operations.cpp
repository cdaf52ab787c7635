/*
 * Holds the one updater service and runs its operations off the main thread. The service must be
 * installed before the first call, since without it a call is answered at once with an error.
 * Arguments travel as JSON text and are parsed inside the pool job, which also gives the answer.
 */
#include "commands/updater/updater_operations.h"

#include <nlohmann/json.hpp>

#include "core/json_text.h"
#include "platform/blocking_pool.h"

namespace kestrane::commands {
namespace {

using nlohmann::json;

// Set once on the main thread; read there too.
std::shared_ptr<updater::UpdaterService>& installed_service() {
    static std::shared_ptr<updater::UpdaterService> service;
    return service;
}

}  // namespace

void install_updater_service(std::shared_ptr<updater::UpdaterService> service) {
    installed_service() = std::move(service);
}

void run_updater_operation(std::string_view operation, std::string arguments_json,
                           updater::DownloadEvents events, Respond respond) {
    // The job gets a shared copy, so the service outlives the work even if another is installed
    // meanwhile.
    auto service = installed_service();
    if (!service) {
        respond(Answer::error("the updater is not set up"));
        return;
    }
    // The job may start after the caller has returned, so the operation name is copied out of its
    // view.
    platform::spawn_blocking([service, name = std::string(operation),
                              arguments_json = std::move(arguments_json),
                              events = std::move(events), respond = std::move(respond)] {
        json arguments = json::parse(arguments_json, nullptr, false);
        if (arguments.is_discarded()) {
            respond(Answer::error("invalid args: expected an object"));
            return;
        }
        const auto answer = updater::call_updater(*service, name, arguments, events);
        respond(answer ? Answer::json(json_text(answer.value()))
                       : Answer::error(answer.error().message));
    });
}

}  // namespace kestrane::commands
