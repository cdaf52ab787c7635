// The few socket operations the printer code needs, behind a neutral
// interface; socket_posix.cpp implements them for POSIX systems.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ipv4.h"
#include "core/result.h"

namespace kestrane::net {

struct SystemError {
    std::string text;          // the system's own description, e.g. "Connection refused"
    bool interrupted = false;  // the call was interrupted by a signal and may be repeated
};

// Outcome of one read or write: the bytes moved, or the error that stopped it.
struct IoResult {
    std::size_t bytes = 0;
    std::optional<SystemError> error;
};

// One TCP connection, owned: closed when the object ends.
class TcpConnection {
  public:
    // Connects within `timeout`; the error text is the system's.
    static Result<TcpConnection> connect(Ipv4Address address, std::uint16_t port,
                                         std::chrono::milliseconds timeout);

    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    TcpConnection(TcpConnection&& other) noexcept;
    TcpConnection& operator=(TcpConnection&& other) noexcept;
    ~TcpConnection();

    Result<void> set_write_timeout(std::chrono::milliseconds timeout);
    Result<void> set_read_timeout(std::chrono::milliseconds timeout);
    Result<void> set_no_delay();

    // One send; never raises a signal when the peer has gone.
    IoResult write_some(std::span<const std::uint8_t> bytes);
    // One send that waits for room no later than `deadline`: the bytes that
    // fitted, or the system's time-out error when none fitted by then.
    IoResult write_some_until(std::span<const std::uint8_t> bytes,
                              std::chrono::steady_clock::time_point deadline);
    // One receive; 0 bytes without an error means the peer closed.
    IoResult read_some(std::span<std::uint8_t> buffer);
    // Ends the sending half: the peer reads the end of the stream, this side can still read.
    Result<void> shutdown_write();

    void close();

  private:
    explicit TcpConnection(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_ = -1;  // a socket descriptor or handle of the platform
};

// The local IPv4 address the system would use for outbound traffic, found by
// connecting an unbound UDP socket (which sends nothing); none when there is no
// route or the address is not IPv4.
std::optional<Ipv4Address> outbound_local_address();

// A UDP socket on the multicast DNS port, shared with any other responder or
// browser on this computer, joined to the mDNS group on every IPv4 interface
// that is up.
class MdnsSocket {
  public:
    static Result<MdnsSocket> open();

    MdnsSocket(const MdnsSocket&) = delete;
    MdnsSocket& operator=(const MdnsSocket&) = delete;
    MdnsSocket(MdnsSocket&& other) noexcept;
    MdnsSocket& operator=(MdnsSocket&& other) noexcept;
    ~MdnsSocket();

    // Sends one packet to the mDNS group out of every joined interface.
    void send_to_group(std::span<const std::uint8_t> packet);

    // Waits at most `wait` for one packet; none on time-out or error.
    std::optional<std::vector<std::uint8_t>> receive(std::chrono::milliseconds wait);

    void close();

  private:
    MdnsSocket(std::intptr_t handle, std::vector<Ipv4Address> interfaces)
        : handle_(handle), interfaces_(std::move(interfaces)) {}
    std::intptr_t handle_ = -1;  // a socket descriptor or handle of the platform
    std::vector<Ipv4Address> interfaces_;
};

inline constexpr std::uint16_t kMdnsPort = 5353;
inline constexpr Ipv4Address kMdnsGroup{{224, 0, 0, 251}};

}  // namespace kestrane::net
