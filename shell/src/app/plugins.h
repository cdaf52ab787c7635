// The plugins the program adds to the shell, each a named piece. They are
// registered in a fixed order (see run and setup_app); their work arrives
// with the features that use them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands/deep_link/deep_links.h"
#include "context/config.h"
#include "platform/shell.h"
#include "platform/single_instance.h"

namespace kestrane {

// The plugins read `config` when they start, once the shell runs; it must
// outlive the shell.

// The guard of the program `config` names: a later start hands its arguments
// to `on_second_start` of the running instance and ends with status 0.
// Released at exit.
platform::Plugin single_instance_plugin(const context::Configuration& config,
                                        std::vector<std::string> arguments,
                                        platform::SecondStartCallback on_second_start);
platform::Plugin opener_plugin();
// Starts `links` with the configured schemes and hands this start's own
// arguments to them once, before any window exists.
platform::Plugin deep_link_plugin(const context::Configuration& config,
                                  std::vector<std::string> arguments,
                                  std::shared_ptr<DeepLinks> links);
platform::Plugin http_plugin();
platform::Plugin updater_plugin(const context::Configuration& config);
platform::Plugin process_plugin();
platform::Plugin clipboard_plugin();

// What the running instance does with a later start: brings the main window
// forward (unminimised and focused) and hands the arguments to the deep links.
void on_second_instance(DeepLinks& links, const std::vector<std::string>& arguments,
                        const std::string& working_directory);

}  // namespace kestrane
