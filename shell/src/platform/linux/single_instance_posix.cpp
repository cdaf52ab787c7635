// The single-instance guard on Linux. The first start holds an exclusive lock
// on "<identifier>-sim" in the user's runtime directory (the kernel drops it
// when the process dies) and listens on the Unix-domain socket
// "<identifier>-siw" beside it. A later start that finds the lock taken
// connects, sends one frame with its working directory and arguments, waits
// for the answer and ends; the running instance reads the frame on its main
// loop, handles it and answers. Connections from other users are ignored.
// Without a private runtime directory the guard lives in a folder of its own
// inside the user's home (the XDG state folder), which no other user can
// create first.
#include <fcntl.h>
#include <glib-unix.h>
#include <glib.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <array>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/single_instance.h"

namespace kestrane::platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A later start that finds the lock held keeps trying to reach its holder (an
// instance still starting, busy, or ending) until one limit for the whole
// hand-off, the answer included, has passed. It never starts unguarded while
// the lock is held.
constexpr auto give_up_after = std::chrono::seconds(second_start_limit_seconds);
constexpr auto retry_every = 50ms;
// A connection that has not sent a whole frame by then is dropped.
constexpr guint connection_idle_seconds = 5;

class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Fd() { reset(); }

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_ = -1;
};

bool private_directory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

std::optional<std::string> home_directory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home);
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return std::string(found->pw_dir);
    }
    return std::nullopt;
}

// Creates every missing folder of `path` with mode 0700 (existing ones are
// left as they are).
bool make_folders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

// The guard's folder inside the user's own home: $XDG_STATE_HOME (or
// ~/.local/state) / <identifier>, created 0700. An existing folder is used
// only when it is a real folder of this user; its mode is made 0700.
std::optional<std::string> home_guard_directory(std::string_view identifier) {
    std::string state;
    if (const char* configured = std::getenv("XDG_STATE_HOME");
        configured != nullptr && configured[0] == '/') {
        state = configured;
    } else if (const auto home = home_directory()) {
        state = *home + "/.local/state";
    } else {
        return std::nullopt;
    }
    const std::string folder = state + "/" + std::string(identifier);
    if (!make_folders(folder)) {
        return std::nullopt;
    }
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || info.st_uid != ::getuid()) {
        return std::nullopt;
    }
    if ((info.st_mode & 077) != 0 && ::fchmod(fd.get(), 0700) != 0) {
        return std::nullopt;
    }
    return folder;
}

// $XDG_RUNTIME_DIR when it is the user's own private directory; otherwise
// the guard's folder in the user's home. Nothing when neither can be had.
std::optional<std::string> runtime_directory(std::string_view identifier) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && runtime[0] == '/') {
        if (private_directory(runtime)) {
            return std::string(runtime);
        }
    }
    return home_guard_directory(identifier);
}

std::optional<sockaddr_un> socket_address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool peer_is_this_user(int fd) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}

std::string working_directory() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1U << 20U)) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// Waits for the descriptor until the deadline; false when it passed.
bool wait_for(int fd, short events, Clock::time_point deadline) {
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

enum class HandOff { answered, nobody, no_answer };

// Sends the frame to the running instance and waits for its answer, all by
// `deadline`.
HandOff hand_off(const std::string& socket_path, const std::vector<std::uint8_t>& frame,
                 Clock::time_point deadline) {
    const auto address = socket_address(socket_path);
    if (!address) {
        return HandOff::nobody;
    }
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid() ||
        ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        return HandOff::nobody;
    }
    // Only an instance of this same user may receive the arguments.
    if (!peer_is_this_user(fd.get())) {
        return HandOff::nobody;
    }
    std::size_t sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(fd.get(), frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(fd.get(), POLLOUT, deadline)) {
                return HandOff::no_answer;
            }
        } else {
            return HandOff::nobody;
        }
    }
    std::array<std::uint8_t, 4> answer{};
    std::size_t got = 0;
    while (got < answer.size()) {
        const ssize_t n = ::recv(fd.get(), answer.data() + got, answer.size() - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(fd.get(), POLLIN, deadline)) {
                return HandOff::no_answer;
            }
        } else {
            return HandOff::nobody;  // the instance ended before it answered
        }
    }
    return HandOff::answered;
}

// True when the peer closed its end and nothing more is left to read.
bool sender_has_gone(int fd) {
    std::uint8_t byte = 0;
    while (true) {
        const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n == 0;
    }
}

class LinuxInstanceGuard final : public InstanceGuard {
  public:
    LinuxInstanceGuard(Fd lock, std::string socket_path, SecondStartCallback callback)
        : lock_(std::move(lock)),
          socket_path_(std::move(socket_path)),
          callback_(std::move(callback)) {}

    ~LinuxInstanceGuard() override {
        for (auto& connection : connections_) {
            g_source_remove(connection.watch);
            g_source_remove(connection.timeout);
        }
        connections_.clear();
        if (listen_watch_ != 0) {
            g_source_remove(listen_watch_);
        }
        if (listener_.valid()) {
            // The lock is still held, so the name is ours to remove.
            ::unlink(socket_path_.c_str());
            listener_.reset();
        }
        lock_.reset();
    }

    // Without a socket the lock is still held: this start stays the only
    // guarded one, but later starts cannot reach it.
    void listen() {
        const auto address = socket_address(socket_path_);
        if (!address) {
            return;
        }
        Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!fd.valid()) {
            return;
        }
        // A socket left by an instance that died; holding the lock makes it ours.
        ::unlink(socket_path_.c_str());
        if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
            return;
        }
        ::chmod(socket_path_.c_str(), 0600);
        if (::listen(fd.get(), 16) != 0) {
            ::unlink(socket_path_.c_str());
            return;
        }
        listener_ = std::move(fd);
        listen_watch_ = g_unix_fd_add(listener_.get(), G_IO_IN, on_connection, this);
    }

  private:
    struct Connection {
        Fd fd;
        FrameReader reader;
        guint watch = 0;
        guint timeout = 0;
    };

    static gboolean on_connection(gint /*fd*/, GIOCondition /*condition*/, gpointer data) {
        auto* self = static_cast<LinuxInstanceGuard*>(data);
        while (true) {
            Fd fd(::accept4(self->listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!fd.valid()) {
                break;
            }
            if (!peer_is_this_user(fd.get())) {
                continue;  // another user's connection: closed unanswered
            }
            auto& connection = self->connections_.emplace_back();
            connection.fd = std::move(fd);
            auto* entry = &connection;
            connection.watch = g_unix_fd_add(entry->fd.get(), G_IO_IN, on_readable, self);
            connection.timeout = g_timeout_add_seconds(connection_idle_seconds, on_idle, self);
        }
        return G_SOURCE_CONTINUE;
    }

    Connection* find_by_fd(int fd) {
        for (auto& connection : connections_) {
            if (connection.fd.get() == fd) {
                return &connection;
            }
        }
        return nullptr;
    }

    void drop(Connection* connection, bool remove_watch, bool remove_timeout) {
        if (remove_watch) {
            g_source_remove(connection->watch);
        }
        if (remove_timeout) {
            g_source_remove(connection->timeout);
        }
        connections_.remove_if([connection](const Connection& c) { return &c == connection; });
    }

    static gboolean on_idle(gpointer data) {
        auto* self = static_cast<LinuxInstanceGuard*>(data);
        const guint id = g_source_get_id(g_main_current_source());
        for (auto& connection : self->connections_) {
            if (connection.timeout == id) {
                self->drop(&connection, true, false);
                break;
            }
        }
        return G_SOURCE_REMOVE;
    }

    static gboolean on_readable(gint fd, GIOCondition /*condition*/, gpointer data) {
        auto* self = static_cast<LinuxInstanceGuard*>(data);
        Connection* connection = self->find_by_fd(fd);
        if (connection == nullptr) {
            return G_SOURCE_REMOVE;
        }
        std::array<std::uint8_t, 8192> buffer{};
        while (true) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n > 0) {
                if (connection->reader.feed({buffer.data(), static_cast<std::size_t>(n)}) ==
                    FrameReader::State::incomplete) {
                    continue;
                }
                break;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return G_SOURCE_CONTINUE;  // wait for the rest of the frame
            }
            break;  // the peer closed, or the read failed
        }
        // A sender that has already hung up gave up waiting and ended without
        // being handled (an instance that was stopped for a while): its start
        // must not be acted on later.
        if (connection->reader.state() == FrameReader::State::complete && !sender_has_gone(fd)) {
            self->handle(*connection);
        }
        self->drop(connection, false, true);
        return G_SOURCE_REMOVE;
    }

    void handle(Connection& connection) {
        const Frame& frame = connection.reader.frame();
        if (frame.tag == second_start_tag && callback_) {
            try {
                callback_(decode_second_start_text(frame.payload));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "kestrane: a second start could not be handled: %s\n",
                             error.what());
            }
        }
        // Answered either way, so the sender never waits in vain.
        const std::array<std::uint8_t, 4> answer = {second_start_answer & 0xFFU, 0, 0, 0};
        (void)::send(connection.fd.get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    Fd lock_;
    std::string socket_path_;
    SecondStartCallback callback_;
    Fd listener_;
    guint listen_watch_ = 0;
    std::list<Connection> connections_;
};

}  // namespace

GuardCheck check_single_instance(std::string_view identifier,
                                 const std::vector<std::string>& arguments,
                                 SecondStartCallback on_second_start) {
    GuardCheck check;
    const auto directory = runtime_directory(identifier);
    if (!directory) {
        return check;
    }
    const std::string lock_path = *directory + "/" + std::string(identifier) + "-sim";
    const std::string socket_path = *directory + "/" + std::string(identifier) + "-siw";

    std::optional<std::vector<std::uint8_t>> frame;
    std::optional<Clock::time_point> give_up_at;
    while (true) {
        Fd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!lock.valid()) {
            return check;
        }
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) {
            auto guard = std::make_unique<LinuxInstanceGuard>(std::move(lock), socket_path,
                                                              std::move(on_second_start));
            guard->listen();
            check.outcome = GuardCheck::Outcome::first_instance;
            check.guard = std::move(guard);
            return check;
        }
        if (errno != EWOULDBLOCK) {
            return check;
        }
        lock.reset();

        // A running instance holds the lock: from now on this start either
        // hands over or ends, but never opens a window of its own.
        if (!give_up_at) {
            give_up_at = Clock::now() + give_up_after;
            const std::string text = encode_second_start_text(working_directory(), arguments);
            frame = encode_frame(second_start_tag,
                                 {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        }
        switch (hand_off(socket_path, *frame, *give_up_at)) {
            case HandOff::answered:
                check.outcome = GuardCheck::Outcome::forwarded;
                return check;
            case HandOff::no_answer:
                check.outcome = GuardCheck::Outcome::no_answer;
                return check;
            case HandOff::nobody:
                break;
        }
        if (Clock::now() + retry_every >= *give_up_at) {
            check.outcome = GuardCheck::Outcome::no_answer;
            return check;
        }
        std::this_thread::sleep_for(retry_every);
    }
}

}  // namespace kestrane::platform
