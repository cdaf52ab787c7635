#include "platform/executable_swap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace kestrane::platform {
namespace {

std::string failed(const std::string& step) {
    return step + ": " + std::strerror(errno);
}

std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

bool write_all(int fd, std::span<const std::uint8_t> content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Result<std::string> running_executable_path() {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size() - 1) {
        return Error{failed("the program's own path could not be read")};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

Result<void> replace_executable(const std::string& target, std::span<const std::uint8_t> content) {
    struct stat installed {};
    if (::stat(target.c_str(), &installed) != 0) {
        return Error{failed("the installed program " + target + " could not be read")};
    }
    const auto slash = target.rfind('/');
    std::string temporary = directory_of(target) + "/." +
                            (slash == std::string::npos ? target : target.substr(slash + 1)) +
                            ".update-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return Error{failed("the new program could not be written beside " + target)};
    }
    std::string problem;
    if (!write_all(fd, content)) {
        problem = failed("the new program could not be written beside " + target);
    } else if (::fchmod(fd, installed.st_mode & 07777) != 0) {
        problem = failed("the new program could not be given the installed program's mode");
    } else if (::fsync(fd) != 0) {
        problem = failed("the new program could not be flushed to disk");
    }
    if (::close(fd) != 0 && problem.empty()) {
        problem = failed("the new program could not be written beside " + target);
    }
    if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        problem = failed("the new program could not take the place of " + target);
    }
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return Error{problem};
    }
    // Make the rename itself durable.
    const int directory = ::open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return success();
}

}  // namespace kestrane::platform
