// A stand-in network receipt printer for the namespace suite. It listens on
// one address and one or more ports, each with its own behaviour:
//   normal   records what it receives; answers GS I 66 and 67 with "_Kestrel Print" and "_KP-80 II"
//   long     answers GS I 66 with 100 bytes and no NUL, GS I 67 with "_Long Model"
//   control  answers with control bytes, blanks and bytes of 0x80 and above only
//   slow     answers each GS I 900 ms late ("_Slow Maker", "_Slow Model")
//   silent   records what it receives and never answers
//   close    closes every connection at once
//   stall    accepts and never reads (a small receive buffer fills quickly)
//   trickle  reads 256 bytes every 100 ms, so every send makes a little progress
//   reset    reads 300 bytes, then resets the connection
// Every recording behaviour but silent answers the status query DLE EOT n with 0x16 (on line).
// Received bytes go to DIR/<port>-<n>.bin when the client closes; DIR/ready-<address>
// appears once every port listens.
//
//   fake_escpos_printer ADDRESS DIR PORT=BEHAVIOUR...
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string g_dir;
std::atomic<int> g_sequence{0};

void send_all(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

std::string reply_for(const std::string& behaviour, unsigned char n) {
    using namespace std::string_literals;
    if (behaviour == "normal") {
        return n == 66 ? "_Kestrel Print\0"s : "_KP-80 II\0"s;
    }
    if (behaviour == "long") {
        if (n == 66) {
            std::string reply = "_";
            for (int i = 0; i < 99; ++i) {
                reply.push_back(static_cast<char>('A' + i % 26));
            }
            return reply;
        }
        return "_Long Model\0"s;
    }
    if (behaviour == "control") {
        return n == 66 ? "\x01\x02 \x1b\x80\xff \0"s : "_\x7f\x9b\xc3\xa9\0"s;
    }
    if (behaviour == "slow") {
        return n == 66 ? "_Slow Maker\0"s : "_Slow Model\0"s;
    }
    return {};
}

void serve(int fd, std::string behaviour, int port) {
    if (behaviour == "close") {
        ::close(fd);
        return;
    }
    if (behaviour == "stall") {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        ::close(fd);
        return;
    }
    if (behaviour == "reset") {
        char head[300];
        std::size_t got = 0;
        while (got < sizeof head) {
            const ssize_t n = ::recv(fd, head + got, sizeof head - got, 0);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        const linger abort{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        ::close(fd);
        return;
    }
    if (behaviour == "trickle") {
        char sip[256];
        while (::recv(fd, sip, sizeof sip, 0) > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::close(fd);
        return;
    }
    std::string received;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        const std::size_t before = received.size();
        received.append(buffer, static_cast<std::size_t>(n));
        if (behaviour == "silent") {
            continue;
        }
        // Answer every GS I n whose last byte arrived in this read.
        for (std::size_t end = std::max<std::size_t>(before, 2); end < received.size(); ++end) {
            if (received[end - 2] == 0x10 && received[end - 1] == 0x04) {
                send_all(fd, std::string(1, '\x16'));
            }
            if (received[end - 2] == 0x1D && received[end - 1] == 0x49) {
                const auto query = static_cast<unsigned char>(received[end]);
                if (behaviour == "slow") {
                    std::this_thread::sleep_for(std::chrono::milliseconds(900));
                }
                send_all(fd, reply_for(behaviour, query));
            }
        }
    }
    ::close(fd);
    const std::string name =
        g_dir + "/" + std::to_string(port) + "-" + std::to_string(g_sequence.fetch_add(1)) + ".bin";
    std::ofstream(name + ".part", std::ios::binary) << received;
    std::rename((name + ".part").c_str(), name.c_str());
}

int listen_on(const char* address, int port, bool small_buffer) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (small_buffer) {
        const int size = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address, &sa.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 128) != 0) {
        std::perror("fake_escpos_printer: listen");
        std::exit(1);
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: fake_escpos_printer ADDRESS DIR PORT=BEHAVIOUR...\n");
        return 2;
    }
    const char* address = argv[1];
    g_dir = argv[2];
    std::vector<std::thread> acceptors;
    for (int i = 3; i < argc; ++i) {
        const std::string spec = argv[i];
        const auto eq = spec.find('=');
        const int port = std::atoi(spec.substr(0, eq).c_str());
        const std::string behaviour = spec.substr(eq + 1);
        const int fd = listen_on(address, port, behaviour == "stall" || behaviour == "trickle");
        acceptors.emplace_back([fd, behaviour, port] {
            for (;;) {
                const int client = ::accept(fd, nullptr, nullptr);
                if (client >= 0) {
                    std::thread(serve, client, behaviour, port).detach();
                }
            }
        });
    }
    std::ofstream(g_dir + "/ready-" + address) << "ready\n";
    for (auto& t : acceptors) {
        t.join();
    }
}
