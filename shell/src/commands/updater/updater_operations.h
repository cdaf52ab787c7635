// The updater service the page's updater operations run on, set once by the
// updater plugin when it starts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/answer.h"
#include "updater/updater_service.h"

namespace kestrane::commands {

// Main thread, once, before any page can call.
void install_updater_service(std::shared_ptr<updater::UpdaterService> service);

// Runs one updater operation: `check`, `download`, `install`,
// `download_and_install` or `release`, with the arguments object
// ({"handle": N} where one is needed). The work runs on the blocking pool;
// `events` carries the download's events and is called from that pool;
// `respond` answers once. Main thread.
void run_updater_operation(std::string_view operation, std::string arguments_json,
                           updater::DownloadEvents events, Respond respond);

}  // namespace kestrane::commands
