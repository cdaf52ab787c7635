/*
 * Carries the program from its switches to its exit status. main_entry stores the launch options,
 * then run registers plugins, the bridge factory and the setup step against a still empty
 * AppContext, fills that context on a separate thread and starts the shell. The callbacks refer to
 * the context, so none of them may run before it is filled. Failures end in fail, which prints a
 * message and exits with status 101; otherwise the process exits with the status the shell
 * reports.
 */
#include "app/run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch_options.h"
#include "app/plugins.h"
#include "app/setup_app.h"
#include "commands/all_commands.h"
#include "commands/bridge.h"
#include "context/asset_protocol.h"
#include "context/web_client_assets.h"
#include "platform/secure_random.h"
#include "platform/shell.h"
#include "platform/thread.h"

namespace kestrane {
namespace {

constexpr int failure_status = 101;
// The thread creation error below spells out 8MiB, so the two must change together.
constexpr std::size_t context_stack_size = std::size_t{8} * 1024 * 1024;

// std::exit does not unwind the stack: locals of the callers, such as the context in run, are not
// destroyed.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::exit(failure_status);
}

// "shell/src/...:line" of a place in our code. (__FILE__ and __LINE__ rather
// than std::source_location, which clang 14 with libstdc++ 12 lacks.)
std::string source_place(std::string_view file, int line) {
    // Searches from the end, so the last match counts: "/shell/src/x/shell/src/app/run.cpp"
    // becomes "shell/src/app/run.cpp". A path without the marker is kept whole.
    if (const auto src = file.rfind("shell/src/"); src != std::string_view::npos) {
        file.remove_prefix(src);
    }
    return std::string(file) + ":" + std::to_string(line);
}

context::AppContext build_context_on_its_thread() {
    const bool thread_fault = launch_options().fault == InjectedFault::context_thread;
    // An impossible stack size makes thread creation fail the way it really does.
    const std::size_t stack_size = thread_fault ? (std::size_t{1} << 62U) : context_stack_size;

    // Stays empty until the thread body has stored a result, which is how a run that produced
    // nothing is told from a build that returned an error. The thread writes to this local by
    // reference, so it must be done before this function goes on.
    std::optional<Result<context::AppContext>> built;
    const std::string where = source_place(__FILE__, __LINE__);
    const auto thread = platform::run_on_dedicated_thread(
        "context-create", stack_size, [&built] { built.emplace(context_thread_body()); });

    using Outcome = platform::DedicatedThreadRun::Outcome;
    if (thread.outcome == Outcome::not_created) {
        fail("unable to create thread with 8MiB stack (" + thread.detail + ") at " + where);
    }
    if (thread.outcome == Outcome::failed || !built) {
        fail("the generated application context failed during creation: " + thread.detail);
    }
    if (!built->ok()) {
        fail("the generated application context failed during creation: " + built->error().message);
    }
    return std::move(*built).value();
}

// What the platform's shell needs of the context: names, windows and the
// asset protocol over the embedded client.
platform::ShellSettings shell_settings(const context::AppContext& context) {
    return platform::ShellSettings{
        .product_name = context.config.product_name,
        .identifier = context.config.identifier,
        .version = context.package.version,
        .windows = context.config.windows,
        .assets = [table = context.assets](const std::string& url, const std::string& page_url) {
            // The table is the callback's own copy, while the origin is worked out anew from the
            // page address of each request.
            auto answer =
                context::serve_asset(table, url, app_origin, context::origin_of(page_url));
            return platform::AssetResponse{
                .status = answer.status,
                .content_type = std::move(answer.content_type),
                .access_control_allow_origin = std::move(answer.access_control_allow_origin),
                .body = std::move(answer.body)};
        }};
}

}  // namespace

Result<context::AppContext> context_thread_body() {
    context::ContextTexts texts;
    if (launch_options().fault == InjectedFault::context_build) {
        // The fault is injected as input: only the version text changes and the usual build runs,
        // so a failure travels the ordinary Result path.
        texts.version = "1.4";
    }
    return context::build_app_context(context::web_client_assets(), texts);
}

void run(int argc, char** argv) {
    const auto& options = launch_options();
    const std::vector<std::string> arguments = program_arguments(argc, argv);
    // Shared by the second start callback, the bridge and the deep link plugin, so links from this
    // start and from later ones reach the same object.
    auto deep_links = std::make_shared<DeepLinks>();
    // Built below, after the plugins are registered and before any of them runs.
    context::AppContext context;
    platform::Builder builder;
    builder.options(options.shell);
    builder
        .plugin(single_instance_plugin(context.config, arguments,
                                       [deep_links](const SecondStart& start) {
                                           on_second_instance(*deep_links, start.arguments,
                                                              start.working_directory);
                                       }))
        .bridge([deep_links, &context] {
            // The key is random unless the launch options plant one. The registry is also built
            // inside this factory, because it reads context.config, which is still empty at
            // registration.
            const auto& planted = launch_options().bridge_key;
            return std::make_shared<commands::Bridge>(
                context.capabilities, commands::build_registry(context.config, deep_links),
                planted.empty() ? platform::random_hex(32) : planted);
        })
        .plugin(opener_plugin())
        .plugin(deep_link_plugin(context.config, arguments, deep_links))
        .plugin(http_plugin())
        .setup([&context](platform::App& app) { return setup_app(app, context.config); });

    // Assigns into the existing object, because the callbacks above already hold references to it;
    // a new variable would leave them with the empty context.
    context = build_context_on_its_thread();
    if (options.shell.trace) {
        options.shell.trace("context built");
    }
    if (options.fault == InjectedFault::shell) {
        fail(
            "error while running the Kestrane application: the shell could not be built (injected "
            "fault)");
    }

    auto ran = std::move(builder).run(shell_settings(context), argc, argv);
    if (!ran) {
        fail("error while running the Kestrane application: " + ran.error().message);
    }
    // The shell can return a result and still carry a setup failure, so this is checked apart from
    // the error above, and its text is printed without a prefix.
    if (ran.value().setup_failure) {
        fail(*ran.value().setup_failure);
    }
    std::exit(ran.value().status);
}

int main_entry(int argc, char** argv) {
    // Switch parsing is inside the try as well, so an exception from it is also reported through
    // fail. Neither run nor the handlers come back, so no value is returned here.
    try {
        set_launch_options(read_launch_options(argc, argv));
        run(argc, argv);
    } catch (const std::exception& error) {
        fail(std::string("fatal error: ") + error.what());
    } catch (...) {
        fail("fatal error");
    }
}

}  // namespace kestrane
