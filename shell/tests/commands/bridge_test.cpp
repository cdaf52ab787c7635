/*
 * Sends framed calls through the command bridge and its full registry to a RecordingHost, then
 * checks both the answer the page gets and what the platform was asked to do. BridgeHarness::call
 * frames a request, now() waits for its future, and text_of() folds values and errors into one
 * string to compare. A harness holds its own presses, clock, resources, listeners and keyring, so
 * tables of bridge calls build a new one for each row, while the longer tests keep one and depend
 * on the order of their calls. The last two tests leave the bridge out and hand JSON straight to
 * the http.fetch argument reader.
 */
#include "commands/bridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "commands/bridge_harness.h"
#include "commands/http/http_commands.h"
#include "context/grants.h"

namespace kestrane::testing_support {
namespace {

using platform::WindowAction;

// Takes the future by value because get() uses it up. The five-second limit turns a call that
// hangs into a failed expectation plus an error answer, so the caller's comparison still runs. If
// the bridge destroys the callback unanswered, the promise breaks, the future is ready at once and
// get() throws std::future_error instead of waiting.
Answer now(std::future<Answer> answer) {
    if (answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer";
        return Answer::error("no answer");
    }
    return answer.get();
}

// The prefix lets one string comparison check the kind as well as the text. Values are JSON text,
// so a string answer keeps its quotes: "1.4.0" in quotes is a value, while error: The window is
// gone. is a refusal.
std::string text_of(const Answer& answer) {
    return (answer.kind == Answer::Kind::error ? "error: " : "") + answer.text;
}

TEST(Bridge, RefusesFramesWithoutTheKeyAndKeepsNothingOfThem) {
    BridgeHarness harness;
    // Each callback below captures a copy of this pointer, so use_count() shows whether the bridge
    // still holds a callback, and the number itself shows whether one ran.
    auto kept = std::make_shared<int>(0);
    BridgeMessage message;
    // Has the length of the harness's key, 64 characters, so a check of the length alone could not
    // refuse this frame.
    message.key = std::string(64, '0');
    message.name = "app.version";
    const auto wrong_key = encode_bridge_message(message);
    const std::string garbage = "\x01\x02\x03";
    for (int i = 0; i < 100000; ++i) {
        const auto& frame = i % 2 == 0 ? wrong_key : garbage;
        // The view is known and the page is the app's own, which leaves the frame itself as the
        // reason for the refusal. Half of the 100000 frames decode but carry the wrong key; the
        // other half are three bytes that are no message.
        EXPECT_FALSE(harness.bridge.receive(1, true, frame, [kept](const Answer&) { ++*kept; }));
    }
    // Every answer channel was dropped at once: the only owner left is this test.
    EXPECT_EQ(kept.use_count(), 1);
    // A refused frame gets silence, not an error answer. This differs from a call with the right
    // key that has no grant, which is taken and answered with a reason.
    EXPECT_EQ(*kept, 0);
    // A view the transport never announced gets nothing either.
    bool taken = true;
    // This frame carries the right key, so the unknown view 99 is what stops it. `taken` starts as
    // true, so the false checked next must have been written by this call. The dropped future does
    // not block, since it comes from a promise.
    harness.call("app.version", "{}", 99, true, &taken);
    EXPECT_FALSE(taken);
}

// One call with the arguments {} and its expected answer in the form text_of() gives.
struct Decision {
    std::string name;
    platform::ViewId view;  // 1 main, 2 till, 3 automation
    bool app_page;
    std::string answer;
};

TEST(Bridge, DecidesGrantsForEveryKindOfCallInOnePlace) {
    // Names with a dot are refused as operations, names without one as commands. Lookup is exact:
    // capitals, an added letter or a trailing NUL make another name. The NUL row needs explicit
    // lengths, or both literals would end at the NUL: 16 characters and the NUL make 17, and 15
    // for "error: Command " plus 17 plus 10 for " not found" make 42. The rows ending in a missing
    // key passed the grant check and failed later, on their arguments.
    const Decision cases[] = {
        {"app.version", 1, true, "\"1.4.0\""},
        {"app.name", 2, true, "\"Kestrane\""},
        {"app.identifier", 1, true, "\"com.kestrane.app\""},
        {"app.shell_version", 1, true, "\"2.50.6\""},
        {"app.version", 3, true,
         "error: The operation `app.version` is not allowed in the window `automation`."},
        {"app.version", 1, false,
         "error: The operation `app.version` is not allowed from this page."},
        {"clipboard.write_text", 1, true,
         "error: The operation `clipboard.write_text` is not allowed."},
        {"window.set_size", 1, true, "error: The operation `window.set_size` is not allowed."},
        {"updater.release", 1, true, "error: The operation `updater.release` is not allowed."},
        {"menu.new", 1, true,
         "error: The operation `menu.new` is not available in this version of Kestrane."},
        {"window.title", 2, true,
         "error: The operation `window.title` is not available in this version of Kestrane."},
        {"pos_printer_discover", 1, false,
         "error: The command `pos_printer_discover` is not allowed from this page."},
        {"pos_printer_sendx", 1, true, "error: Command pos_printer_sendx not found"},
        {"POS_PRINTER_SEND", 3, true, "error: Command POS_PRINTER_SEND not found"},
        {std::string("pos_printer_send\0", 17), 1, true,
         std::string("error: Command pos_printer_send\0 not found", 42)},
        {"", 1, true, "error: Command  not found"},
        {"window.minimize", 1, true, "null"},
        {"window.is_maximized", 2, true, "false"},
        {"window.is_minimized", 1, true, "false"},
        {"deep-link.get_current", 1, true, "null"},
        {"resources.close", 1, true,
         "error: invalid args `rid` for command `resources.close`: missing key `rid`"},
        {"event.listen", 1, true,
         "error: invalid args `event` for command `event.listen`: missing key `event`"},
    };
    // A new harness for each row keeps the effects of one call, such as a recorded window action,
    // out of the next decision.
    for (const auto& c : cases) {
        BridgeHarness harness;
        EXPECT_EQ(text_of(now(harness.call(c.name, "{}", c.view, c.app_page))), c.answer) << c.name;
    }
}

// What the page may call and what the registry answers agree: no command
// without a grant entry, and every granted operation runs or says it is not
// available in this version.
TEST(Bridge, EveryCommandHasAGrantAndEveryGrantAnAnswer) {
    BridgeHarness harness;
    const auto capabilities = context::build_capabilities();
    const auto granted = context::granted_operation_names(capabilities);
    // First direction, from registry to grants. A command with app_page access needs no grant
    // entry, but its name must hold no dot, which keeps it apart from the dotted operation names
    // that the grants list.
    for (const auto& name : harness.bridge.registry().names()) {
        const auto* entry = harness.bridge.registry().find(name);
        if (entry->access == commands::Access::app_page) {
            EXPECT_EQ(name.find('.'), std::string::npos) << name;
            continue;
        }
        EXPECT_TRUE(std::find(granted.begin(), granted.end(), name) != granted.end())
            << name << " has no grant";
    }
    // Second direction, from grants to registry. Registered operations are skipped, not run; a
    // granted name with no registry entry must still get the "not available" answer instead of
    // "not found" or a refusal for lack of a grant.
    for (const auto& name : granted) {
        if (harness.bridge.registry().find(name) != nullptr) {
            continue;
        }
        const auto answer = now(harness.call(name, "{}", 1, true));
        EXPECT_EQ(text_of(answer), "error: The operation `" + name +
                                       "` is not available in this version of Kestrane.");
    }
}

TEST(Bridge, OperationsOfAPluginNotYetRegisteredAreNotAvailable) {
    for (const char* name : {"clipboard.read_text", "opener.open_url", "http.fetch",
                             "process.restart", "updater.check", "deep-link.get_current"}) {
        BridgeHarness harness;
        // The harness constructor has already attached the host, so this passes only if the bridge
        // asks plugin_registered() after that and does not rely on an answer taken while
        // attaching.
        harness.host.plugins.clear();
        // No press comes first, yet the clipboard and opener calls are not refused for lacking
        // one: the missing plugin is reported ahead of that rule. The url is there for the
        // operations that read it.
        EXPECT_EQ(text_of(now(harness.call(name, R"({"url":"http://127.0.0.1:1/"})"))),
                  "error: The operation `" + std::string(name) +
                      "` is not available in this version of Kestrane.");
        // The sum is unsigned because opened.size() is, hence 0U. Zero means that no clipboard
        // read, restart or opened address reached the host.
        EXPECT_EQ(harness.host.clipboard_reads + harness.host.restarts + harness.host.opened.size(),
                  0U);
    }
}

TEST(Bridge, WindowOperationsActOnTheCallersWindow) {
    const std::pair<const char*, WindowAction> cases[] = {
        {"window.minimize", WindowAction::minimize},
        {"window.unminimize", WindowAction::unminimize},
        {"window.toggle_maximize", WindowAction::toggle_maximize},
        {"window.internal_toggle_maximize", WindowAction::toggle_maximize_if_resizable},
        {"window.close", WindowAction::close},
        {"window.show", WindowAction::show},
        {"window.set_focus", WindowAction::focus},
        {"window.start_dragging", WindowAction::start_dragging},
    };
    for (const auto& [name, action] : cases) {
        BridgeHarness harness;
        // The call comes from view 2, not the default view 1, so an operation that acted on the
        // main window whatever the caller would fail the comparison below.
        EXPECT_EQ(text_of(now(harness.call(name, "{}", 2))), "null") << name;
        // Must stop the test on failure, because front() on an empty vector is undefined.
        ASSERT_EQ(harness.host.actions.size(), 1U) << name;
        EXPECT_EQ(harness.host.actions.front(), std::make_pair(platform::ViewId{2}, action))
            << name;
    }
    BridgeHarness harness;
    // For a closed window the host returns its error before recording an action, and the bridge
    // passes that text to the page unchanged. View 2 is not in the set and still answers below.
    harness.host.gone.insert(1);
    EXPECT_EQ(text_of(now(harness.call("window.minimize"))), "error: The window is gone.");
    harness.host.maximized = true;
    EXPECT_EQ(text_of(now(harness.call("window.is_maximized", "{}", 2))), "true");
}

TEST(Bridge, ClipboardOpenerAndRestartGoToThePlatform) {
    BridgeHarness harness;
    harness.press();
    EXPECT_EQ(text_of(now(harness.call("clipboard.read_text"))), "\"copied text\"");
    // An empty optional stands for a clipboard without text. The page must see null for it, not an
    // empty string.
    harness.host.clipboard.reset();
    harness.press();
    EXPECT_EQ(text_of(now(harness.call("clipboard.read_text"))), "null");

    // What is opened is the address written out again from its parts.
    harness.press();
    EXPECT_EQ(
        text_of(now(harness.call("opener.open_url", R"({"url":"HTTPS://Example.COM/Path"})"))),
        "null");
    harness.press();
    EXPECT_EQ(
        text_of(now(harness.call("opener.open_url", R"({"url":"mailto:office@example.com"})"))),
        "null");
    harness.press();
    // A press precedes this call too, so the refusal can only be about the address. Just a part of
    // the message is compared, which leaves the rest of its wording free to change.
    const auto refused = now(harness.call("opener.open_url", R"({"url":"file:///etc/passwd"})"));
    EXPECT_NE(refused.text.find("outside the allowed addresses"), std::string::npos)
        << refused.text;
    harness.press();
    EXPECT_EQ(text_of(now(harness.call("opener.open_url", R"({"url":7})"))),
              "error: invalid args `url` for command `opener.open_url`: expected text, found 7");
    // Two entries for four calls: neither the file address nor the number 7 got as far as the
    // host.
    EXPECT_EQ(harness.host.opened,
              (std::vector<std::string>{"https://example.com/Path", "mailto:office@example.com"}));

    EXPECT_EQ(text_of(now(harness.call("process.restart"))), "null");
    EXPECT_EQ(harness.host.restarts, 1);
}

// Reading the clipboard and opening an address take a fresh press of the user
// in the calling view, one call per press.
TEST(Bridge, ClipboardAndOpenerRunOnlyRightAfterAPressInTheirView) {
    const std::string refused_text = " runs only right after a press of a key or a mouse button.";
    struct Case {
        const char* what;
        std::function<void(BridgeHarness&)> before;  // presses and time
        bool runs;
    };
    // Nine rows, each run for both operations. Time is the harness's own clock, so a row moves it
    // by adding to h.time and nothing sleeps.
    const Case cases[] = {
        {"without a press", [](BridgeHarness&) {}, false},
        {"right after a press", [](BridgeHarness& h) { h.press(); }, true},
        {"at the end of a press's life",
         [](BridgeHarness& h) {
             h.press();
             // The limit is inclusive: a press exactly user_gesture_life old still counts, and one
             // millisecond more, as in the next row, is too late.
             h.time += commands::Bridge::user_gesture_life;
         },
         true},
        {"after a press's life",
         [](BridgeHarness& h) {
             h.press();
             h.time += commands::Bridge::user_gesture_life + std::chrono::milliseconds(1);
         },
         false},
        {"after a press in another window", [](BridgeHarness& h) { h.press(2); }, false},
        {"after a press another call has used",
         [](BridgeHarness& h) {
             // This read spends the press. As the row is then tried with both operations, it also
             // shows that they draw on the same press: a clipboard read leaves nothing for the
             // opener.
             h.press();
             (void)now(h.call("clipboard.read_text"));
         },
         false},
        {"after a used press the platform reports again",
         [](BridgeHarness& h) {
             // Calls user_input directly because press() gives a new stamp each time, and this row
             // needs the same one twice. The second report with stamp 7 counts as the same press,
             // already used, and does not renew it.
             h.bridge.user_input(1, 7);
             (void)now(h.call("clipboard.read_text"));
             h.bridge.user_input(1, 7);
         },
         false},
        {"after a used press and a new one",
         [](BridgeHarness& h) {
             h.bridge.user_input(1, 7);
             (void)now(h.call("clipboard.read_text"));
             // A stamp other than the used 7 makes this a new press, so one more call may run.
             h.bridge.user_input(1, 8);
         },
         true},
        {"after a press and a call that needs none",
         [](BridgeHarness& h) {
             // app.version needs no press and must leave it unspent for the call that does.
             h.press();
             (void)now(h.call("app.version"));
         },
         true},
    };
    for (const auto& c : cases) {
        for (const char* name : {"clipboard.read_text", "opener.open_url"}) {
            BridgeHarness harness;
            c.before(harness);
            // Some rows read the clipboard in their preparation, so the count is taken here and
            // subtracted. `opened` needs no such baseline, as no row opens an address beforehand.
            const auto clipboard_reads_before = harness.host.clipboard_reads;
            const auto answer = now(harness.call(name, R"({"url":"https://example.com/"})"));
            const int platform_calls = harness.host.clipboard_reads - clipboard_reads_before +
                                       static_cast<int>(harness.host.opened.size());
            if (c.runs) {
                EXPECT_NE(answer.kind, Answer::Kind::error) << c.what << ": " << name;
                EXPECT_EQ(platform_calls, 1) << c.what << ": " << name;
            } else {
                // Both halves matter: the page is told why, and the host is never asked. A check
                // made after the platform call would give the right text but fail the count below.
                EXPECT_EQ(text_of(answer), "error: `" + std::string(name) + "`" + refused_text)
                    << c.what;
                EXPECT_EQ(platform_calls, 0) << c.what << ": " << name;
            }
        }
    }
}

// The refresh token goes to the keyring under one fixed name, and comes back
// from there; a keyring that fails says so to the page.
TEST(Bridge, TheRefreshTokenIsKeptInTheKeyring) {
    BridgeHarness harness;
    const auto write = [&](const std::string& arguments, bool app_page = true) {
        return text_of(now(harness.call("session_refresh_token_write", arguments, 1, app_page)));
    };
    const auto read = [&](platform::ViewId view = 1) {
        return text_of(now(harness.call("session_refresh_token_read", "{}", view)));
    };
    EXPECT_EQ(read(), "null");
    EXPECT_EQ(write(R"({"token":"r1.\u00fc"})"), "null");
    EXPECT_EQ(harness.host.secrets,
              (std::map<std::string, std::string>{{"refresh-token", "r1.ü"}}));
    EXPECT_EQ(read(2), "\"r1.ü\"");  // one keyring entry for every window
    // Writing an empty token removes the entry instead of storing an empty text, so the next read
    // gives null, just as before the first write.
    EXPECT_EQ(write(R"({"token":""})"), "null");
    EXPECT_TRUE(harness.host.secrets.empty());
    EXPECT_EQ(read(), "null");

    EXPECT_EQ(write(R"({"token":"r2"})", false),
              "error: The command `session_refresh_token_write` is not allowed from this page.");
    // Null does not count as a way to clear the token: it is refused as a wrong type. The keyring
    // is empty at this point, so the check below shows that neither refused write stored anything.
    EXPECT_EQ(write(R"({"token":null})"),
              "error: invalid args `token` for command `session_refresh_token_write`: expected "
              "text, found null");
    EXPECT_TRUE(harness.host.secrets.empty());

    harness.host.keyring_fails = true;
    EXPECT_EQ(write(R"({"token":"r3"})"), "error: The keyring is locked.");
    EXPECT_EQ(read(), "error: The keyring is locked.");
}

TEST(Bridge, EventsReachListeningViewsOnly) {
    BridgeHarness harness;
    // The answer to event.listen is the handler number that the page sent. View 1 uses 4 and view
    // 2 uses 1, so the answers cannot be mixed up unnoticed.
    EXPECT_EQ(text_of(now(harness.call("event.listen", R"({"event":"note","handler":4})", 1))),
              "4");
    EXPECT_EQ(text_of(now(harness.call("event.listen", R"({"event":"note","handler":1})", 2))),
              "1");
    EXPECT_EQ(text_of(now(harness.call("event.emit", R"({"event":"note","payload":{"n":1}})", 2))),
              "null");
    // The target is the view's label, here that of view 2. With no payload given, the listener
    // receives null.
    EXPECT_EQ(text_of(now(harness.call("event.emit_to", R"({"event":"note","target":"till"})", 1))),
              "null");
    EXPECT_EQ(text_of(now(harness.call("event.emit_to", R"({"event":"note"})", 1))),
              "error: invalid args `target` for command `event.emit_to`: missing key `target`");
    // From here on view 1 no longer listens, so the emit that follows skips it although it is the
    // sender.
    EXPECT_EQ(text_of(now(harness.call("event.unlisten", R"({"event":"note","handler":4})", 1))),
              "4");
    EXPECT_EQ(text_of(now(harness.call("event.emit", R"({"event":"note","payload":2})", 1))),
              "null");
    using Delivered = std::tuple<platform::ViewId, std::string, std::string>;
    // The first emit reaches views 1 and 2, emit_to reaches view 2 alone, the call without a
    // target reaches nobody, and the emit after unlisten reaches view 2: 2 + 1 + 0 + 1 = 4
    // deliveries, compared in order.
    const std::vector<Delivered> expected = {{1, "note", R"({"n":1})"},
                                             {2, "note", R"({"n":1})"},
                                             {2, "note", "null"},
                                             {2, "note", "2"}};
    EXPECT_EQ(harness.host.delivered, expected);

    // A resize is announced to its own window's listeners, once per change.
    harness.bridge.view_resized(2, 800, 600, false);
    harness.bridge.view_resized(2, 800, 600, false);
    EXPECT_EQ(harness.host.delivered.size(), expected.size());  // nobody listens for it
    EXPECT_EQ(text_of(now(
                  harness.call("event.listen", R"({"event":"window://resized","handler":9})", 2))),
              "9");
    // The width goes from 800 to 900, a real change, and now there is a listener. The payload is
    // compared as text, so the order of its keys, height before width, is part of the expectation.
    harness.bridge.view_resized(2, 900, 600, false);
    EXPECT_EQ(harness.host.delivered.back(),
              Delivered(2, "window://resized", R"({"height":600,"width":900})"));
    harness.bridge.view_removed(2);
    // Emitted by the bridge itself, not by a page. View 1 has stopped listening and view 2 is
    // removed, so the count stays at the 4 earlier deliveries plus the one resize.
    harness.bridge.emit("note", "3");
    EXPECT_EQ(harness.host.delivered.size(), expected.size() + 1);
}

TEST(Bridge, HttpResourcesAreNamedByIdAndChecked) {
    BridgeHarness harness;
    // rfind with position 0 can match only at the start, so this checks for an error without
    // fixing its wording. The address differs from the accepted one below in its last number and
    // its port.
    EXPECT_EQ(text_of(now(harness.call("http.fetch", R"({"url":"http://127.0.0.2:9001/"})")))
                  .rfind("error: ", 0),
              0U);
    const auto rid =
        now(harness.call("http.fetch", R"({"url":"http://127.0.0.1:9000/x","method":"POST"})"));
    // The text of this answer is the resource id, pasted into the JSON of the later calls, so
    // going on with an error text would make them meaningless.
    ASSERT_EQ(rid.kind, Answer::Kind::value);
    EXPECT_EQ(harness.bridge.resource_count(), 1U);
    // The id exists but names a request not yet sent, not something with a body to read. This must
    // be told apart from an unknown id, such as 999 below, and from -1, which fails as an argument
    // before any lookup.
    EXPECT_EQ(text_of(now(harness.call("http.fetch_read_body", R"({"rid":)" + rid.text + "}"))),
              "error: The resource " + rid.text + " does not fit `http.fetch_read_body`.");
    EXPECT_EQ(text_of(now(harness.call("http.fetch_send", R"({"rid":999})"))),
              "error: The resource 999 does not exist.");
    EXPECT_EQ(text_of(now(harness.call("http.fetch_send", R"({"rid":-1})"))),
              "error: invalid args `rid` for command `http.fetch_send`: expected a resource id, "
              "found -1");
    EXPECT_EQ(text_of(now(harness.call("resources.close", R"({"rid":)" + rid.text + "}"))), "null");
    EXPECT_EQ(harness.bridge.resource_count(), 0U);
    // A closed id stays unknown for other operations as well, here for one that takes it as
    // `handle`.
    EXPECT_EQ(text_of(now(harness.call("updater.check", R"({"handle":)" + rid.text + "}"))),
              "error: The resource " + rid.text + " does not exist.");
}

// The method is kept as JSON text with its quotes, so a row can also hold null or an escape.
struct MethodCase {
    std::string method_json;
    std::string refusal;  // empty when accepted
};

TEST(HttpFetchArguments, MethodMustBeAnHttpToken) {
    const std::string refused =
        "invalid args `method` for command `http.fetch`: expected an HTTP method (letters, "
        "digits and !#$%&'*+-.^_`|~), found ";
    const MethodCase cases[] = {
        {R"("GET")", ""},
        {R"("post")", ""},
        {R"("M-SEARCH")", ""},
        {R"("X_custom.1~")", ""},
        {R"("GET /x HTTP/1.1\r\nX-Injected: 1")",
         refused + R"(the text "GET /x HTTP/1.1\r\nX-Injected: 1")"},
        {R"("GET\n")", refused + R"(the text "GET\n")"},
        {R"("GET ")", refused + R"(the text "GET ")"},
        {R"("")", refused + R"(the text "")"},
        {R"("GÉT")", refused + R"(the text "GÉT")"},
        {R"("PO:ST")", refused + R"(the text "PO:ST")"},
        {R"("G\u0000T")", refused + R"(the text "G\u0000T")"},
        {"null", "invalid args `method` for command `http.fetch`: expected text, found null"},
    };
    for (const auto& c : cases) {
        const CommandArgs args(
            "http.fetch", R"({"url":"http://127.0.0.1:9000/","method":)" + c.method_json + "}");
        const auto read = commands::read_fetch_arguments(args);
        // An accepted method gives an empty string, which equals the empty refusal of its row, so
        // one comparison covers both outcomes.
        EXPECT_EQ(read ? "" : read.error().message, c.refusal) << c.method_json;
    }
    // Without a method the request is a GET.
    const auto plain = commands::read_fetch_arguments(
        CommandArgs("http.fetch", R"({"url":"http://127.0.0.1:9/"})"));
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.value().method, "GET");
}

// Both time-outs are read in milliseconds; without them neither applies.
TEST(HttpFetchArguments, ReadTheConnectionAndWholeExchangeTimeOuts) {
    const auto both = commands::read_fetch_arguments(
        CommandArgs("http.fetch",
                    R"({"url":"http://localhost:9000/","connectTimeout":15000,"timeout":60000})"));
    ASSERT_TRUE(both.ok());
    EXPECT_EQ(both.value().connect_timeout_ms, 15000);
    EXPECT_EQ(both.value().timeout_ms, 60000);
    const auto none = commands::read_fetch_arguments(
        CommandArgs("http.fetch", R"({"url":"http://localhost:9000/"})"));
    ASSERT_TRUE(none.ok());
    // Absent must stay distinct from a number: the fields are empty optionals, not 0.
    EXPECT_FALSE(none.value().connect_timeout_ms.has_value());
    EXPECT_FALSE(none.value().timeout_ms.has_value());
    const auto negative = commands::read_fetch_arguments(
        CommandArgs("http.fetch", R"({"url":"http://localhost:9000/","timeout":-1})"));
    // A negative time-out is an error for the whole call and is not treated as if it were left
    // out.
    EXPECT_FALSE(negative.ok());
}

}  // namespace
}  // namespace kestrane::testing_support
