// The updater as the shell runs it. updater_plugin() (plugins.h) reads the
// endpoint and key from the configuration, resolves the executable an install
// replaces, and keeps the service that the updater operations run on.
#pragma once

#include <string>
#include <string_view>

#include "platform/answer.h"
#include "updater/updater_service.h"

namespace kestrane {

// Runs one updater operation for the command bridge: `check`, `download`,
// `install`, `download_and_install` or `release`, with the page's arguments
// object ({"handle": N} where one is needed). The work runs on the blocking
// pool; `events` carries the download's events to the channel the page
// passed and is called from that pool; `respond` answers once. Main thread.
void run_updater_operation(std::string_view operation, std::string arguments_json,
                           updater::DownloadEvents events, platform::Respond respond);

}  // namespace kestrane
