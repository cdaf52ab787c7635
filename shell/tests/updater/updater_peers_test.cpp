// The updater against real peers: key pairs and signatures made here with the
// minisign tool, a throw-away CA and server certificate made with openssl, and
// a local HTTPS server (update-server.mjs) on 127.0.0.1, stopped by its pid.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/executable_swap.h"
#include "updater/manifest.h"
#include "updater/updater_service.h"

// POSIX leaves this declaration to the program. Both spawn calls pass it on, so the tools and the
// server run with the test's own environment.
extern char** environ;

namespace kestrane::updater {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened reads as an empty text, not as an error, so a missing file shows up
// as a failed comparison in the caller.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Missing folders are created, and an existing file is replaced, which lets a test serve a new
// manifest under the same name. The temporary stream closes at the end of the statement, so the
// file is complete before anything else reads it.
void write_text(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Runs a program without a shell, stdin from /dev/null, output into `log`.
int run(const std::vector<std::string>& argv, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order they were added: descriptor 2 is copied from 1 only
    // after 1 points at the log, so error output lands there too. Appending keeps the output of
    // earlier tools, which failure messages print in full.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    // The pointers lead into the caller's strings, which live until the child has been waited for.
    // The list must end with a null pointer.
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // The result is an error number, not -1 with errno set. A program that could not be started
    // and one ended by a signal both come back as -1, so callers can compare with 0 for success.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Paths of the key files, not the keys themselves. The stem of the secret key's file name also
// becomes part of the signature file names in sign().
struct KeyPair {
    fs::path public_key;
    fs::path secret_key;
};

// Key files, certificates and the HTTPS server are made once for the suite and shared by its
// tests, while each test gets an installed program in a folder of its own. Since they all serve
// from one root, the tests keep their packages under names of their own.
class UpdaterPeersTest : public ::testing::Test {
  protected:
    // The order matters: the work folder holds everything else, the CA must exist before it can
    // sign the server certificate, and the server starts last because it is given that
    // certificate, its key and the root folder.
    static void SetUpTestSuite() {
        ASSERT_GE(sodium_init(), 0);
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/kestrane-updater-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        work_ = pattern;
        log_ = work_ / "tools.log";
        root_ = work_ / "www";
        fs::create_directories(root_);

        // Key pairs without a password.
        for (const char* name : {"release", "stranger"}) {
            // The updater is normally set up with the "release" key. "stranger" is just as valid a
            // pair, so its signatures are refused for the key they were made with and not for
            // their form.
            const KeyPair pair{work_ / (std::string(name) + ".pub"),
                               work_ / (std::string(name) + ".key")};
            ASSERT_EQ(
                run({"minisign", "-G", "-W", "-p", pair.public_key, "-s", pair.secret_key}, log_),
                0)
                << read_text(log_);
            (std::string(name) == "release" ? release_ : stranger_) = pair;
        }

        // A throw-away CA and a certificate for 127.0.0.1 signed by it.
        const auto ca_key = work_ / "ca.key";
        ca_ = work_ / "ca.pem";
        const auto server_key = work_ / "server.key";
        const auto csr = work_ / "server.csr";
        server_cert_ = work_ / "server.pem";
        server_key_ = server_key;
        // The tests connect to an IP address, so the certificate has to name that address in its
        // subject alternative names; a matching common name is not enough for an address.
        write_text(work_ / "server.ext",
                   "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage="
                   "serverAuth\n");
        // The -x509 option makes this certificate self-signed. CA:TRUE and keyCertSign allow it to
        // sign the server's certificate, and the updater is given it as the CA file to trust.
        ASSERT_EQ(run({"openssl",
                       "req",
                       "-x509",
                       "-newkey",
                       "ec",
                       "-pkeyopt",
                       "ec_paramgen_curve:P-256",
                       "-nodes",
                       "-keyout",
                       ca_key,
                       "-out",
                       ca_,
                       "-days",
                       "2",
                       "-subj",
                       "/CN=Kestrane updater test CA",
                       "-addext",
                       "basicConstraints=critical,CA:TRUE",
                       "-addext",
                       "keyUsage=critical,keyCertSign"},
                      log_),
                  0)
            << read_text(log_);
        // Only a signing request comes out of this step, together with the server's private key.
        // The -nodes option leaves that key unencrypted, so the server can load it without a
        // password.
        ASSERT_EQ(run({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                       "-nodes", "-keyout", server_key, "-out", csr, "-subj", "/CN=127.0.0.1"},
                      log_),
                  0)
            << read_text(log_);
        // The extensions come from the separate file because this command takes none from the
        // request unless told to.
        ASSERT_EQ(run({"openssl", "x509", "-req", "-in", csr, "-CA", ca_, "-CAkey", ca_key,
                       "-CAcreateserial", "-out", server_cert_, "-days", "2", "-extfile",
                       work_ / "server.ext"},
                      log_),
                  0)
            << read_text(log_);

        start_server();
    }

    // Starts the server with its standard output on a pipe and waits for its first line, which
    // names the port it listens on. Returning only after that line means the tests can connect at
    // once.
    static void start_server() {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = std::string(KESTRANE_UPDATE_SERVER);
        const std::string root = "--root=" + root_.string();
        const std::string cert = "--cert=" + server_cert_.string();
        const std::string key = "--key=" + server_key_.string();
        char* args[] = {const_cast<char*>("node"),       const_cast<char*>(script.c_str()),
                        const_cast<char*>(root.c_str()), const_cast<char*>(cert.c_str()),
                        const_cast<char*>(key.c_str()),  nullptr};
        ASSERT_EQ(posix_spawnp(&server_pid_, "node", &actions, nullptr, args, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its write end before it reads. Otherwise a server that exits
        // without printing would never cause an end of file, and the loop below would wait for
        // ever.
        close(out[1]);
        std::string line;
        char c = 0;
        // Reads single bytes up to the first line break. An end of file or an error stops the loop
        // as well, and the check below then shows whatever had arrived.
        while (read(out[0], &c, 1) == 1 && c != '\n') {
            line.push_back(c);
        }
        close(out[0]);
        ASSERT_EQ(line.rfind("listening ", 0), 0U) << "the HTTPS server did not start: " << line;
        // "listening " is 10 characters long, so for "listening 40123" the number starts at index
        // 10.
        port_ = std::stoi(line.substr(10));
    }

    static void TearDownTestSuite() {
        // The pid is still 0 if the setup stopped before the server was started, and kill with pid
        // 0 would signal the test's own process group. Waiting for the child afterwards leaves no
        // zombie and makes sure the server has ended before its files are deleted.
        if (server_pid_ > 0) {
            kill(server_pid_, SIGTERM);
            waitpid(server_pid_, nullptr, 0);
            server_pid_ = 0;
        }
        // With an error code argument a failed removal does not throw, so leftover files cannot
        // fail the suite.
        std::error_code ignored;
        fs::remove_all(work_, ignored);
    }

    // The counter gives each call a new folder, so nothing an earlier install left behind is seen,
    // and a test may call this again to start over with a fresh 1.4.0 program.
    void SetUp() override {
        // The "installed program" each test may replace.
        installed_ = work_ / ("installed-" + std::to_string(++counter_)) / "kestrane";
        write_text(installed_, "installed program 1.4.0");
        fs::permissions(installed_, fs::perms(0755));
    }

    static std::string url(const std::string& path) {
        return "https://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }

    // The setting is the Base64 form of the whole key file, comment line included, so the key
    // inside ends up encoded twice. As in other uses of this libsodium call, the last character
    // removed is the terminating NUL.
    static std::string configured_key(const KeyPair& pair) {
        const std::string text = read_text(pair.public_key);
        std::string encoded(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL),
                            '\0');
        sodium_bin2base64(encoded.data(), encoded.size(),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                          sodium_base64_VARIANT_ORIGINAL);
        encoded.pop_back();
        return encoded;
    }

    // Signs `package` (a file under the server root) with minisign and returns the signature text.
    static std::string sign(const std::string& package, const KeyPair& pair,
                            const std::string& comment, bool legacy = false) {
        // The signature is written outside the served folder. Its name includes the form and the
        // key, as in tamper/kestrane.legacy.stranger.minisig, so signing one package in several
        // ways does not reuse a file.
        const auto file = root_ / package;
        const auto signature = work_ / (package + (legacy ? ".legacy" : "") + "." +
                                        pair.secret_key.stem().string() + ".minisig");
        fs::create_directories(signature.parent_path());
        std::vector<std::string> argv{"minisign", "-S",      "-s", pair.secret_key, "-m", file,
                                      "-x",       signature, "-t", comment};
        // Asks minisign to sign the package itself instead of its hash.
        if (legacy) {
            argv.emplace_back("-l");
        }
        EXPECT_EQ(run(argv, log_), 0) << read_text(log_);
        return read_text(signature);
    }

    // Serves a manifest at `name` offering `version` with the package at `package_path`.
    static void serve_manifest(const std::string& name, const std::string& version,
                               const std::string& package_path, const std::string& signature) {
        // The nested braces build an object keyed by the platform the test runs on, with the url
        // and the signature inside. As that platform is always present, a refusal in these tests
        // cannot come from a missing package entry.
        const json manifest = {{"version", version},
                               {"notes", "What is new in " + version},
                               {"pub_date", "2025-03-01T09:00:00Z"},
                               {"platforms",
                                {{std::string(current_platform_key()),
                                  {{"url", url(package_path)}, {"signature", signature}}}}}};
        write_text(root_ / name, manifest.dump(2));
    }

    // The defaults most tests need: 1.4.0 as the running version, the release key and the test CA.
    // Tests that change the CA, the install path or the minimum speed fill in the settings
    // themselves.
    [[nodiscard]] UpdaterService service(const std::string& manifest_path,
                                         const KeyPair& trusted = release_) const {
        return UpdaterService(UpdaterSettings{url(manifest_path), configured_key(trusted), "1.4.0",
                                              std::string(current_platform_key()),
                                              installed_.string(), ca_.string()});
    }

    // An update that was refused must leave the same content and the same mode, with the program
    // as the only entry in its folder.
    void expect_installed_unchanged() const {
        EXPECT_EQ(read_text(installed_), "installed program 1.4.0");
        EXPECT_EQ(fs::status(installed_).permissions(), fs::perms(0755));
        // No half-written file is left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(installed_.parent_path()),
                                fs::directory_iterator()),
                  1);
    }

    // Static because the suite's setup runs before any test object exists; inline allows them to
    // be defined here in the class. Only installed_ belongs to the single test.
    static inline fs::path work_, log_, root_, ca_, server_cert_, server_key_;
    static inline KeyPair release_, stranger_;
    static inline pid_t server_pid_ = 0;
    static inline int port_ = 0;
    static inline int counter_ = 0;
    fs::path installed_;
};

// The heading takes 18 bytes, and a smaller size would cut it off. Different fill letters make
// packages of equal size differ in content.
std::string package_of_size(std::size_t size, char fill) {
    std::string package = "new program 1.5.0\n";
    package.resize(size, fill);
    return package;
}

TEST_F(UpdaterPeersTest, OffersANewerReleaseAndInstallsItWithProgressInOrder) {
    for (const bool legacy : {false, true}) {
        // GoogleTest has already called this once. Calling it in each round puts a 1.4.0 program
        // back, so the legacy round cannot pass on the file that the first round installed.
        SetUp();
        const std::string name = legacy ? "good-legacy" : "good";
        // This makes 307217 bytes, not a multiple of 1024, so a lost remainder at the end would
        // show in the sum of the chunks.
        const std::string package = package_of_size(300 * 1024 + 17, legacy ? 'l' : 'p');
        write_text(root_ / name / "kestrane", package);
        serve_manifest(name + "/latest.json", "1.5.0", name + "/kestrane",
                       sign(name + "/kestrane", release_, "timestamp:1\tversion:1.5.0", legacy));
        auto updater = service(name + "/latest.json");

        const auto checked = updater.check();
        ASSERT_TRUE(checked.ok()) << checked.error().message;
        const json& offer = checked.value();
        ASSERT_TRUE(offer.is_object()) << offer;
        EXPECT_EQ(offer["version"], "1.5.0");
        EXPECT_EQ(offer["currentVersion"], "1.4.0");
        EXPECT_EQ(offer["notes"], "What is new in 1.5.0");
        ASSERT_TRUE(offer["handle"].is_number_unsigned());

        std::vector<json> events;
        const auto installed =
            call_updater(updater, "download_and_install", {{"handle", offer["handle"]}},
                         [&events](const json& event) { events.push_back(event); });
        ASSERT_TRUE(installed.ok()) << installed.error().message;
        EXPECT_TRUE(installed.value().is_null());

        // The least there can be is Started, one Progress and Finished, and this also keeps the
        // front and back accesses below valid.
        ASSERT_GE(events.size(), 3U);
        EXPECT_EQ(events.front(),
                  json({{"event", "Started"}, {"data", {{"contentLength", package.size()}}}}));
        EXPECT_EQ(events.back(), json({{"event", "Finished"}}));
        // Each Progress event carries the size of its own chunk, not a running total, so the
        // chunks between the first and the last event must add up to the package size.
        std::size_t received = 0;
        for (std::size_t i = 1; i + 1 < events.size(); ++i) {
            ASSERT_EQ(events[i]["event"], "Progress") << events[i];
            received += events[i]["data"]["chunkLength"].get<std::size_t>();
        }
        EXPECT_EQ(received, package.size());
        EXPECT_EQ(read_text(installed_), package);
        EXPECT_EQ(fs::status(installed_).permissions(), fs::perms(0755));
        // Installing does not use the handle up: it stays known until it is released.
        EXPECT_TRUE(call_updater(updater, "release", {{"handle", offer["handle"]}}, {}).ok());
    }
}

TEST_F(UpdaterPeersTest, DownloadThenInstallAsTwoSteps) {
    write_text(root_ / "steps" / "kestrane", "new program, two steps");
    serve_manifest("steps/latest.json", "1.4.1", "steps/kestrane",
                   sign("steps/kestrane", release_, "version:1.4.1"));
    auto updater = service("steps/latest.json");
    const auto offer = updater.check();
    ASSERT_TRUE(offer.ok()) << offer.error().message;
    const auto handle = offer.value()["handle"].get<std::uint32_t>();

    // An install before the download is refused but leaves the offer pending, since the same
    // handle is used for the download next.
    const auto early = updater.install(handle);
    ASSERT_FALSE(early.ok());
    EXPECT_NE(early.error().message.find("has not been downloaded"), std::string::npos);
    // Downloaded, the package waits in a file beside the installed program.
    const auto folder = [this] {
        // Directory order is unspecified, so the names are sorted. '.' sorts before letters, which
        // puts the waiting download at index 0 and "kestrane" after it.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(installed_.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    ASSERT_TRUE(updater.download(handle, [](const json&) {}).ok());
    EXPECT_EQ(read_text(installed_), "installed program 1.4.0");
    ASSERT_EQ(folder().size(), 2U);
    EXPECT_TRUE(folder()[0].starts_with(".kestrane.update-")) << folder()[0];
    ASSERT_TRUE(updater.install(handle).ok());
    EXPECT_EQ(read_text(installed_), "new program, two steps");
    EXPECT_EQ(folder(), std::vector<std::string>{"kestrane"});

    // A package downloaded and then released is removed.
    ASSERT_TRUE(updater.download(handle, [](const json&) {}).ok());
    // The handle could be downloaded a second time after its install, and the new file waits
    // beside the program as before.
    EXPECT_EQ(folder().size(), 2U);
    EXPECT_TRUE(updater.release(handle));
    EXPECT_EQ(folder(), std::vector<std::string>{"kestrane"});
    // Once released, the handle is refused like one that was never given out, and the message
    // repeats its number.
    const auto released = updater.download(handle, [](const json&) {});
    ASSERT_FALSE(released.ok());
    EXPECT_EQ(released.error().message,
              "no update is pending under handle " + std::to_string(handle));
}

TEST_F(UpdaterPeersTest, EqualOrOlderVersionsOfferNothing) {
    write_text(root_ / "same" / "kestrane", "same");
    // The signature text is no real signature, but that does not matter here: no offer is made, so
    // there is nothing to verify. The answer is JSON null, which callers must tell apart from an
    // error.
    for (const char* version : {"1.4.0", "1.3.9", "1.4.0-rc.2", "1.4.0+rebuilt"}) {
        serve_manifest("same/latest.json", version, "same/kestrane", "unused");
        auto updater = service("same/latest.json");
        const auto checked = updater.check();
        ASSERT_TRUE(checked.ok()) << version << ": " << checked.error().message;
        EXPECT_TRUE(checked.value().is_null()) << version;
    }
    expect_installed_unchanged();
}

TEST_F(UpdaterPeersTest, MissingMalformedOrUnreachableManifestsGiveAClearError) {
    write_text(root_ / "broken" / "latest.json", "<html>Service Unavailable</html>");
    // The package has no signature, which already refuses the manifest while it is read, whatever
    // platform the test runs on.
    write_text(root_ / "partial" / "latest.json",
               R"({"version":"1.5.0","platforms":{"linux-x86_64":{"url":"https://127.0.0.1/x"}}})");
    struct Case {
        std::string endpoint;
        std::string message_part;
    };
    // The cases follow the path of a fetch: an HTTP error, a body that is not JSON, a manifest
    // that lacks a field, a refused connection, and an address turned down for its scheme.
    const Case cases[] = {
        {url("nowhere/latest.json"), "answered HTTP 404"},
        {url("broken/latest.json"), "the update manifest is not valid: it is not JSON"},
        {url("partial/latest.json"), "has no \"signature\""},
        // A port nobody listens on: the server's port is taken by it, so use port 1.
        {"https://127.0.0.1:1/latest.json",
         "the update manifest could not be fetched from https://127.0.0.1:1/latest.json"},
        {"http://127.0.0.1:" + std::to_string(port_) + "/same/latest.json", "not an https address"},
    };
    for (const auto& [endpoint, part] : cases) {
        UpdaterService updater(UpdaterSettings{endpoint, configured_key(release_), "1.4.0",
                                               std::string(current_platform_key()),
                                               installed_.string(), ca_.string()});
        const auto checked = call_updater(updater, "check", json::object(), {});
        ASSERT_FALSE(checked.ok()) << endpoint;
        EXPECT_NE(checked.error().message.find(part), std::string::npos)
            << endpoint << " -> " << checked.error().message;
    }
    expect_installed_unchanged();
}

TEST_F(UpdaterPeersTest, AServerWithoutATrustedCertificateIsRefused) {
    // Reading /dev/null as the CA file yields no certificates, so the server's certificate has no
    // trusted issuer. The connection fails before any request is answered, so the manifest named
    // here does not have to exist.
    UpdaterService updater(UpdaterSettings{url("same/latest.json"), configured_key(release_),
                                           "1.4.0", std::string(current_platform_key()),
                                           installed_.string(), "/dev/null"});
    const auto checked = updater.check();
    ASSERT_FALSE(checked.ok());
    EXPECT_NE(checked.error().message.find("could not be fetched"), std::string::npos)
        << checked.error().message;
}

TEST_F(UpdaterPeersTest, TamperedPackagesAndSignaturesAreRefusedAndNothingChanges) {
    const std::string package = package_of_size(40000, 't');
    write_text(root_ / "tamper" / "kestrane", package);
    // Made for the intact package and used again below for the flipped and the missing one, so the
    // signature itself is valid in those cases.
    const std::string good = sign("tamper/kestrane", release_, "timestamp:1\tversion:1.5.0");

    // One bit changes in the middle of the file. The size stays at 40000 bytes, so a length check
    // alone could not notice it.
    std::string flipped_package = package;
    flipped_package[20000] ^= 0x01;
    write_text(root_ / "tamper" / "flipped", flipped_package);

    std::string edited_comment = good;
    // The replacement is as long as the original, 11 characters, and touches only the trusted
    // comment; the package signature before it stays valid.
    edited_comment.replace(edited_comment.find("timestamp:1"), 11, "timestamp:2");

    write_text(root_ / "tamper" / "older", "old program 1.3.0");
    const std::string older = sign("tamper/older", release_, "timestamp:1\tversion:1.3.0");

    struct Case {
        const char* name;
        std::string package_path;
        std::string signature;
        std::string message_part;
    };
    const Case cases[] = {
        {"flipped byte", "tamper/flipped", good, "does not match its signature"},
        {"another key", "tamper/kestrane", sign("tamper/kestrane", stranger_, "version:1.5.0"),
         "signed with another key"},
        {"legacy signature by another key", "tamper/kestrane",
         sign("tamper/kestrane", stranger_, "version:1.5.0", true), "signed with another key"},
        {"edited trusted comment", "tamper/kestrane", edited_comment,
         "trusted comment does not match"},
        {"older package under a newer version", "tamper/older", older,
         "signed as version 1.3.0, not as the offered version 1.5.0"},
        {"signature that is no signature", "tamper/kestrane", "not a signature",
         "not a minisign signature"},
        {"package missing", "tamper/absent", good, "answered HTTP 404"},
    };
    // The check must succeed in each case, even with "not a signature", because signatures are
    // only judged once the package is to be installed. The Finished event must not be sent for a
    // refused package, since a listener would take it for success.
    for (const auto& refusal : cases) {
        serve_manifest("tamper/latest.json", "1.5.0", refusal.package_path, refusal.signature);
        auto updater = service("tamper/latest.json");
        const auto offer = updater.check();
        ASSERT_TRUE(offer.ok()) << refusal.name << ": " << offer.error().message;
        std::vector<std::string> kinds;
        const auto installed =
            call_updater(updater, "download_and_install", {{"handle", offer.value()["handle"]}},
                         [&kinds](const json& event) { kinds.push_back(event["event"]); });
        ASSERT_FALSE(installed.ok()) << refusal.name;
        EXPECT_NE(installed.error().message.find(refusal.message_part), std::string::npos)
            << refusal.name << ": " << installed.error().message;
        EXPECT_TRUE(std::find(kinds.begin(), kinds.end(), "Finished") == kinds.end())
            << refusal.name;
        expect_installed_unchanged();
    }
}

TEST_F(UpdaterPeersTest, AFailedInstallLeavesTheProgramUntouchedAndIsReported) {
    write_text(root_ / "blocked" / "kestrane", "new program");
    serve_manifest("blocked/latest.json", "1.5.0", "blocked/kestrane",
                   sign("blocked/kestrane", release_, "version:1.5.0"));
    // The install target is a directory: the rename over it fails after the new file was written.
    const auto target = work_ / "blocked-install" / "kestrane";
    // The folder inside makes the target a directory that is not empty, which a rename cannot
    // replace with a file.
    fs::create_directories(target / "inside");
    UpdaterService updater(UpdaterSettings{url("blocked/latest.json"), configured_key(release_),
                                           "1.4.0", std::string(current_platform_key()),
                                           target.string(), ca_.string()});
    const auto offer = updater.check();
    ASSERT_TRUE(offer.ok()) << offer.error().message;
    const auto installed = call_updater(updater, "download_and_install",
                                        {{"handle", offer.value()["handle"]}}, [](const json&) {});
    ASSERT_FALSE(installed.ok());
    EXPECT_NE(installed.error().message.find(
                  "could not be installed (the installed program is unchanged)"),
              std::string::npos)
        << installed.error().message;
    // The old target must survive the failed rename together with its contents.
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    // The new file written beside the target was removed again.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()),
              1);
}

// A package that stalls or trickles (one byte every 0.4 s) would hold the
// update for ever; the minimum speed ends it with a message, and neither the
// installed program nor a downloaded file is left changed.
TEST_F(UpdaterPeersTest, ADownloadUnderTheMinimumSpeedEndsAndChangesNothing) {
    const std::string package = package_of_size(40000, 's');
    write_text(root_ / "slow" / "kestrane", package);
    const std::string signature = sign("slow/kestrane", release_, "version:1.5.0");
    // The query only changes how the server sends the file, not the file, so one signature serves
    // both rounds. It stays part of the address, which is why the expected message below repeats
    // it.
    for (const char* query : {"?trickle=400", "?stall"}) {
        serve_manifest("slow/latest.json", "1.5.0", std::string("slow/kestrane") + query,
                       signature);
        UpdaterSettings settings{url("slow/latest.json"),
                                 configured_key(release_),
                                 "1.4.0",
                                 std::string(current_platform_key()),
                                 installed_.string(),
                                 ca_.string()};
        // Asks for 1024 bytes a second over 2 seconds, or 2048 bytes in a window. One byte every
        // 0.4 s brings about 5, so the trickle fails although data keeps arriving.
        settings.minimum_speed = MinimumSpeed{1024, std::chrono::milliseconds(2000)};
        UpdaterService updater(std::move(settings));
        const auto offer = updater.check();
        ASSERT_TRUE(offer.ok()) << query << ": " << offer.error().message;
        std::vector<std::string> kinds;
        const auto installed =
            call_updater(updater, "download_and_install", {{"handle", offer.value()["handle"]}},
                         [&kinds](const json& event) { kinds.push_back(event["event"]); });
        ASSERT_FALSE(installed.ok()) << query;
        EXPECT_EQ(installed.error().message,
                  "the update package could not be fetched from " +
                      url(std::string("slow/kestrane") + query) +
                      ": it arrived slower than 1024 bytes a second for 2 seconds")
            << query;
        EXPECT_TRUE(std::find(kinds.begin(), kinds.end(), "Finished") == kinds.end()) << query;
        expect_installed_unchanged();
    }
}

// Finds the VmHWM line, the highest resident size so far in KiB. The number is preceded by blanks,
// which stol skips, and followed by a unit, where it stops. Without such a line the answer is -1.
long peak_resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// The package streams to the file beside the installed program that the
// install renames into place; the download never holds it in memory.
TEST_F(UpdaterPeersTest, ALargePackageStreamsToDiskBesideTheProgram) {
    // 192 MiB, which is 201326592 bytes: large enough that holding the package in memory would
    // stand out clearly from the noise of the measurement.
    constexpr std::size_t size = std::size_t{192} << 20U;
    {
        // Marks the start of each 4096-byte page with the block number (0 to 191) and the page
        // number (0 to 255), so no two pages are alike and a lost or swapped part shows in the
        // comparison. The inner scope closes the file and frees the block before the package is
        // signed and the memory is measured.
        std::string block(1 << 20, '\0');
        std::ofstream out(root_ / "large-kestrane", std::ios::binary);
        for (std::size_t i = 0; i < size / block.size(); ++i) {
            for (std::size_t j = 0; j < block.size(); j += 4096) {
                block[j] = static_cast<char>(i);
                block[j + 1] = static_cast<char>(j >> 12U);
            }
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    serve_manifest("large.json", "1.5.0", "large-kestrane",
                   sign("large-kestrane", release_, "version:1.5.0"));
    auto updater = service("large.json");
    const auto offer = updater.check();
    ASSERT_TRUE(offer.ok()) << offer.error().message;

    // Resets the peak resident size to the current one.
    std::ofstream("/proc/self/clear_refs") << "5";
    // Taken after the reset and after the check, so the growth covers the download and the install
    // only.
    const long before = peak_resident_kib();
    std::vector<std::string> beside;
    const auto installed = call_updater(
        updater, "download_and_install", {{"handle", offer.value()["handle"]}},
        [&](const json& event) {
            // Lists the folder at the first Progress event only, while the download is still
            // running; a non-empty list stops later events from adding to it.
            if (event["event"] == "Progress" && beside.empty()) {
                for (const auto& entry : fs::directory_iterator(installed_.parent_path())) {
                    beside.push_back(entry.path().filename().string());
                }
            }
        });
    // Read before the checks that follow, so their own memory use is not counted.
    const long growth = peak_resident_kib() - before;
    ASSERT_TRUE(installed.ok()) << installed.error().message;
    std::printf("download of %zu MiB: peak resident size %ld KiB before, grew by %ld KiB\n",
                size >> 20U, before, growth);
    RecordProperty("peak_growth_kib", std::to_string(growth));

    ASSERT_EQ(beside.size(), 2U);
    std::sort(beside.begin(), beside.end());
    EXPECT_TRUE(beside[0].starts_with(".kestrane.update-")) << beside[0];
    EXPECT_EQ(beside[1], "kestrane");
    // A value of -1 would mean the peak could not be read, and the growth computed from it would
    // say nothing.
    EXPECT_GE(before, 0);
    // The limit is an eighth of the package: 201326592 / 1024 / 8 = 24576 KiB, or 24 MiB.
    EXPECT_LT(growth, static_cast<long>(size / 1024 / 8));
    EXPECT_EQ(fs::file_size(installed_), size);
    // An outside tool compares the files, so the test does not have to load both of them; it exits
    // with 0 only if they are equal.
    EXPECT_EQ(run({"cmp", "-s", (root_ / "large-kestrane").string(), installed_.string()}, log_),
              0);
    EXPECT_EQ(fs::status(installed_).permissions(), fs::perms(0755));
    EXPECT_EQ(
        std::distance(fs::directory_iterator(installed_.parent_path()), fs::directory_iterator()),
        1);
    // Gives the 192 MiB back at once instead of keeping them on disk until the suite ends.
    fs::remove(root_ / "large-kestrane");
}

TEST_F(UpdaterPeersTest, OperationsRefuseBadHandles) {
    auto updater = service("same/latest.json");
    // The handle is absent, a text, negative, and 4294967296, which is one more than 32 bits can
    // hold. The last must be refused and not cut down to 0, which could name another update.
    for (const json& arguments : {json::object(), json({{"handle", "1"}}), json({{"handle", -1}}),
                                  json({{"handle", 4294967296}})}) {
        const auto answer = call_updater(updater, "download", arguments, {});
        ASSERT_FALSE(answer.ok()) << arguments;
        EXPECT_EQ(answer.error().message, "invalid args `handle`: expected an update handle");
    }
    // A well-formed number gets past the argument check and fails at the lookup instead, with a
    // different message. This updater has made no check, so no handle is pending.
    const auto unknown = call_updater(updater, "install", {{"handle", 77}}, {});
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().message, "no update is pending under handle 77");
}

}  // namespace
}  // namespace kestrane::updater
