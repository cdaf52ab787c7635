/*
 * Replaces the running process with `executable`, passing on the current arguments, argv[0]
 * included; control comes back only when execv fails, with the error text.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/restart.h"

namespace kestrane::platform {

std::string restart_as(const std::string& executable) {
    std::ifstream command_line("/proc/self/cmdline", std::ios::binary);
    const std::string raw{std::istreambuf_iterator<char>(command_line), {}};
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < raw.size();) {
        const auto end = raw.find('\0', start);
        arguments.push_back(raw.substr(start, end - start));
        // Each argument ends in a NUL: "a\0b\0" gives "a" at 0, "b" at 2, then stops at 4.
        start = end == std::string::npos ? raw.size() : end + 1;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ::execv(executable.c_str(), argv.data());
    return std::strerror(errno);
}

}  // namespace kestrane::platform
