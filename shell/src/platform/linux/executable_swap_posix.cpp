/*
 * Replaces an installed program by writing the new one to a temporary file beside it and renaming
 * that over the old one. The order is create, append as often as needed, read_back to check the
 * content, then replace_target. handle_ ties the steps together: while it is not negative the
 * object owns an open temporary file, which its destructor closes and removes, and replace_target
 * gives that ownership up for good.
 */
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

// Reads errno as it stands, so call it straight after the step that failed, before another call
// can overwrite it.
std::string failed(const std::string& step) {
    return step + ": " + std::strerror(errno);
}

// "/opt/app/prog" gives "/opt/app", "/prog" gives "/" and a bare "prog" gives ".".
std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

}  // namespace

Result<std::string> running_executable_path() {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // readlink cuts a long path short without an error, so a result that fills the buffer counts
    // as a failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size() - 1) {
        return Error{failed("the program's own path could not be read")};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

Result<std::unique_ptr<StagedExecutable>> StagedExecutable::create(const std::string& target) {
    struct stat installed {};
    if (::stat(target.c_str(), &installed) != 0) {
        return Error{failed("the installed program " + target + " could not be read")};
    }
    const auto slash = target.rfind('/');
    // For "/opt/app/prog" the template is "/opt/app/.prog.update-XXXXXX", whose X's mkostemp
    // replaces in place. It must be the target's own directory, since rename cannot cross file
    // systems.
    std::string path = directory_of(target) + "/." +
                       (slash == std::string::npos ? target : target.substr(slash + 1)) +
                       ".update-XXXXXX";
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        return Error{failed("the new program could not be written beside " + target)};
    }
    return std::unique_ptr<StagedExecutable>(new StagedExecutable(target, std::move(path), fd));
}

StagedExecutable::~StagedExecutable() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
        ::unlink(path_.c_str());
    }
}

Result<void> StagedExecutable::append(std::span<const std::uint8_t> bytes) {
    if (handle_ < 0) {
        return Error{"the new program is no longer there"};
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Error{failed("the new program could not be written beside " + target_)};
        }
        // A write may take fewer bytes than asked, so size_ and the span advance by what was
        // really written; read_back relies on that count.
        size_ += static_cast<std::uint64_t>(n);
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return success();
}

Result<std::vector<std::uint8_t>> StagedExecutable::read_back() const {
    std::vector<std::uint8_t> content(static_cast<std::size_t>(size_));
    std::size_t got = 0;
    while (got < content.size()) {
        // pread leaves the file position alone, so a later append still continues at the end.
        const ssize_t n = ::pread(static_cast<int>(handle_), content.data() + got,
                                  content.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Error{failed("the downloaded program could not be read back")};
        }
        got += static_cast<std::size_t>(n);
    }
    return content;
}

Result<void> StagedExecutable::replace_target() {
    if (handle_ < 0) {
        return Error{"the new program is no longer there"};
    }
    const int fd = static_cast<int>(handle_);
    // Given up before anything can fail, so the destructor will not close or remove the file a
    // second time; from here on this method does both.
    handle_ = -1;
    std::string problem;
    struct stat installed {};
    if (::stat(target_.c_str(), &installed) != 0) {
        problem = failed("the installed program " + target_ + " could not be read");
    } else if (::fchmod(fd, installed.st_mode & 07777) != 0) {
        // mkostemp creates the file for its owner only and not executable, so without the old mode
        // the program could not be started.
        problem = failed("the new program could not be given the installed program's mode");
    } else if (::fsync(fd) != 0) {
        // The content must reach the disk before the rename, or a crash could leave the target's
        // name on an incomplete file.
        problem = failed("the new program could not be flushed to disk");
    }
    if (::close(fd) != 0 && problem.empty()) {
        problem = failed("the new program could not be written beside " + target_);
    }
    if (problem.empty() && ::rename(path_.c_str(), target_.c_str()) != 0) {
        problem = failed("the new program could not take the place of " + target_);
    }
    if (!problem.empty()) {
        ::unlink(path_.c_str());
        return Error{problem};
    }
    // Make the rename itself durable.
    const int directory = ::open(directory_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced at this point, so a failure here is not reported as a failed
    // update.
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return success();
}

}  // namespace kestrane::platform
