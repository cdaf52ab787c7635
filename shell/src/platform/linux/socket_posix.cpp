// POSIX sockets behind socket.h.
#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/socket.h"

namespace kestrane::net {

namespace {

using Clock = std::chrono::steady_clock;

// The default argument is evaluated at each call site, so a bare call must directly follow the
// failed system call, before anything else can change errno. Callers pass a code when the error
// comes from elsewhere, such as SO_ERROR. The flag beside the text is true only for an interrupted
// call.
SystemError last_error(int code = errno) {
    return SystemError{std::system_category().message(code), code == EINTR};
}

sockaddr_in to_sockaddr(Ipv4Address address, std::uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(address.to_uint());
    return sa;
}

Ipv4Address from_in_addr(in_addr addr) {
    return Ipv4Address::from_uint(ntohl(addr.s_addr));
}

// Splits into whole seconds and the remaining microseconds: 1500 ms becomes 1 s and 500000 us.
// Zero gives a zero timeval, which the socket time-out options take as no time-out at all.
timeval to_timeval(std::chrono::milliseconds timeout) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    return tv;
}

Result<void> set_timeout(std::intptr_t fd, int option, std::chrono::milliseconds timeout) {
    const timeval tv = to_timeval(timeout);
    if (::setsockopt(static_cast<int>(fd), SOL_SOCKET, option, &tv, sizeof tv) != 0) {
        return Error{last_error().text};
    }
    return success();
}

// Waits for `events` on the descriptor until `deadline`; false on time-out.
// Errors other than an interruption count as readiness so the caller sees them.
bool wait_until(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // Rounded up, so 0.4 ms left still polls for 1 ms instead of counting as expired. It is
        // worked out anew each round, so interruptions do not extend the total wait.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n > 0) {
            return true;
        }
        if (n < 0 && errno != EINTR) {
            return true;
        }
    }
}

}  // namespace

// Connects without blocking so that the deadline can be enforced by poll, then hands back a
// blocking socket, on which the read and write time-outs take effect.
Result<TcpConnection> TcpConnection::connect(Ipv4Address address, std::uint16_t port,
                                             std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Error{last_error().text};
    }
    // Owns the descriptor from here on, so each early return below closes it. The error text is
    // built before that close can touch errno.
    TcpConnection connection(fd);
    const sockaddr_in sa = to_sockaddr(address, port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        // In both cases the handshake goes on in the background; an interrupted connect is waited
        // for, not called again.
        if (errno != EINPROGRESS && errno != EINTR) {
            return Error{last_error().text};
        }
        if (!wait_until(fd, POLLOUT, deadline)) {
            return Error{last_error(ETIMEDOUT).text};
        }
        // Writable only means the attempt has ended. SO_ERROR tells how: 0 for connected,
        // otherwise the reason, such as a refusal.
        int code = 0;
        socklen_t length = sizeof code;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &length) != 0) {
            return Error{last_error().text};
        }
        if (code != 0) {
            return Error{last_error(code).text};
        }
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return Error{last_error().text};
    }
    return connection;
}

// The source is left with -1, which its destructor skips, so one object at a time closes the
// descriptor.
TcpConnection::TcpConnection(TcpConnection&& other) noexcept : handle_(other.handle_) {
    other.handle_ = -1;
}

TcpConnection& TcpConnection::operator=(TcpConnection&& other) noexcept {
    // Without this check a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        close();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

TcpConnection::~TcpConnection() {
    close();
}

Result<void> TcpConnection::set_write_timeout(std::chrono::milliseconds timeout) {
    return set_timeout(handle_, SO_SNDTIMEO, timeout);
}

Result<void> TcpConnection::set_read_timeout(std::chrono::milliseconds timeout) {
    return set_timeout(handle_, SO_RCVTIMEO, timeout);
}

Result<void> TcpConnection::set_no_delay() {
    const int on = 1;
    if (::setsockopt(static_cast<int>(handle_), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
        return Error{last_error().text};
    }
    return success();
}

// May take only part of `bytes`; the caller goes on from the returned count. MSG_NOSIGNAL turns a
// closed peer into an error instead of a SIGPIPE that would end the process.
IoResult TcpConnection::write_some(std::span<const std::uint8_t> bytes) {
    const ssize_t n = ::send(static_cast<int>(handle_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0) {
        return IoResult{0, last_error()};
    }
    return IoResult{static_cast<std::size_t>(n), std::nullopt};
}

// Bounds one write by a deadline without altering the socket's mode: MSG_DONTWAIT applies to this
// send alone. The send is tried before the clock is looked at, so data that fits at once goes out
// even after the deadline. Like write_some, it may write only a part.
IoResult TcpConnection::write_some_until(std::span<const std::uint8_t> bytes,
                                         Clock::time_point deadline) {
    const int fd = static_cast<int>(handle_);
    for (;;) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            return IoResult{static_cast<std::size_t>(n), std::nullopt};
        }
        // An interruption also returns here, marked as such in the error, and leaves the retry to
        // the caller.
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return IoResult{0, last_error()};
        }
        // The same error a blocking send gives when its time-out runs out.
        if (!wait_until(fd, POLLOUT, deadline)) {
            return IoResult{0, last_error(EAGAIN)};
        }
    }
}

// For a non-empty buffer, zero bytes without an error means the peer has finished sending.
IoResult TcpConnection::read_some(std::span<std::uint8_t> buffer) {
    const ssize_t n = ::recv(static_cast<int>(handle_), buffer.data(), buffer.size(), 0);
    if (n < 0) {
        return IoResult{0, last_error()};
    }
    return IoResult{static_cast<std::size_t>(n), std::nullopt};
}

Result<void> TcpConnection::shutdown_write() {
    if (::shutdown(static_cast<int>(handle_), SHUT_WR) != 0) {
        return Error{last_error().text};
    }
    return success();
}

void TcpConnection::close() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
        handle_ = -1;
    }
}

// Finds the local address the routing table would pick for outside traffic. Connecting a datagram
// socket sends no packet; it only fixes the route and source address, which getsockname then
// reads. Without a route the result is empty.
std::optional<Ipv4Address> outbound_local_address() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<Ipv4Address> local;
    const sockaddr_in any = to_sockaddr(Ipv4Address{}, 0);
    const sockaddr_in remote = to_sockaddr(Ipv4Address{{8, 8, 8, 8}}, 80);
    sockaddr_storage name{};
    socklen_t length = sizeof name;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&name), &length) == 0 &&
        name.ss_family == AF_INET) {
        local = from_in_addr(reinterpret_cast<const sockaddr_in*>(&name)->sin_addr);
    }
    ::close(fd);
    return local;
}

Result<MdnsSocket> MdnsSocket::open() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return Error{last_error().text};
    }
    MdnsSocket socket(fd, {});
    // Address reuse has to be set before bind, so that other mDNS programs on this machine can
    // hold the same port. The results are ignored: if sharing is refused, bind reports it.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
#ifdef SO_REUSEPORT
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
#endif
    const sockaddr_in bound = to_sockaddr(Ipv4Address{}, kMdnsPort);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0) {
        return Error{last_error().text};
    }
    const unsigned char ttl = 255;
    ::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl);

    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return Error{last_error().text};
    }
    // Joins the group on each IPv4 address whose interface is up and takes multicast, and records
    // the address for send_to_group. Entries may have no address at all, hence the null test
    // first.
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            (entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_MULTICAST) == 0) {
            continue;
        }
        ip_mreqn request{};
        request.imr_multiaddr.s_addr = htonl(kMdnsGroup.to_uint());
        request.imr_address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        request.imr_ifindex = static_cast<int>(::if_nametoindex(entry->ifa_name));
        // Membership counts per interface, so a second address on the same one yields EADDRINUSE.
        // The group is already joined then, and the address is still recorded.
        if (::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0 ||
            errno == EADDRINUSE) {
            socket.interfaces_.push_back(from_in_addr(request.imr_address));
        }
    }
    ::freeifaddrs(list);
    // One joined interface is enough; failures on others are passed over.
    if (socket.interfaces_.empty()) {
        return Error{"no network interface takes multicast"};
    }
    return socket;
}

MdnsSocket::MdnsSocket(MdnsSocket&& other) noexcept
    : handle_(other.handle_), interfaces_(std::move(other.interfaces_)) {
    other.handle_ = -1;
}

MdnsSocket& MdnsSocket::operator=(MdnsSocket&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = other.handle_;
        interfaces_ = std::move(other.interfaces_);
        other.handle_ = -1;
    }
    return *this;
}

MdnsSocket::~MdnsSocket() {
    close();
}

// Sends one copy per recorded address, choosing the outgoing interface before each, since a single
// multicast send leaves through one interface only. Best effort: an address that has since
// vanished is skipped, and send failures are not reported.
void MdnsSocket::send_to_group(std::span<const std::uint8_t> packet) {
    const int fd = static_cast<int>(handle_);
    const sockaddr_in group = to_sockaddr(kMdnsGroup, kMdnsPort);
    for (const Ipv4Address& interface : interfaces_) {
        in_addr out{};
        out.s_addr = htonl(interface.to_uint());
        if (::setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &out, sizeof out) != 0) {
            continue;
        }
        ::sendto(fd, packet.data(), packet.size(), MSG_NOSIGNAL,
                 reinterpret_cast<const sockaddr*>(&group), sizeof group);
    }
}

// Returns one datagram, or nothing on time-out or error. An empty datagram gives an empty vector,
// not nullopt; one longer than the buffer is cut to its size.
std::optional<std::vector<std::uint8_t>> MdnsSocket::receive(std::chrono::milliseconds wait) {
    const int fd = static_cast<int>(handle_);
    if (!wait_until(fd, POLLIN, Clock::now() + wait)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> packet(9000);
    // Poll can report a datagram that the kernel then discards, for instance over a bad checksum;
    // MSG_DONTWAIT keeps this read from blocking past `wait`.
    const ssize_t n = ::recv(fd, packet.data(), packet.size(), MSG_DONTWAIT);
    if (n < 0) {
        return std::nullopt;
    }
    packet.resize(static_cast<std::size_t>(n));
    return packet;
}

void MdnsSocket::close() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
        // Makes a repeated close harmless, such as an explicit one followed by the destructor,
        // which could otherwise hit a reused descriptor number.
        handle_ = -1;
    }
}

}  // namespace kestrane::net
