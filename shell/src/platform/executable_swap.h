// Replacing the program's own executable with a new one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"

namespace kestrane::platform {

// The path of the running executable, resolved while it still names the
// file this process was started from.
Result<std::string> running_executable_path();

// A new executable written beside the installed one as it arrives, so that
// it never has to be held whole in memory, and then renamed over the
// installed one in one step. Until it has taken the installed program's
// place, ending it removes the file: the installed program is never touched
// by a download that fails.
class StagedExecutable {
  public:
    // Creates an empty, private file in the folder of `target`.
    static Result<std::unique_ptr<StagedExecutable>> create(const std::string& target);

    StagedExecutable(const StagedExecutable&) = delete;
    StagedExecutable& operator=(const StagedExecutable&) = delete;
    StagedExecutable(StagedExecutable&&) = delete;
    StagedExecutable& operator=(StagedExecutable&&) = delete;
    ~StagedExecutable();

    Result<void> append(std::span<const std::uint8_t> bytes);
    // The whole content as written so far, for checks that need it at once.
    [[nodiscard]] Result<std::vector<std::uint8_t>> read_back() const;
    // Gives the file the mode of the target, flushes it to disk and renames
    // it over the target (the folder flushed too). Once only: on failure the
    // target is left as it was and the new file is removed.
    Result<void> replace_target();

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::uint64_t size() const { return size_; }

  private:
    StagedExecutable(std::string target, std::string path, std::intptr_t handle)
        : target_(std::move(target)), path_(std::move(path)), handle_(handle) {}

    std::string target_;
    std::string path_;
    std::intptr_t handle_ = -1;  // an open file of the platform; -1 once used
    std::uint64_t size_ = 0;
};

}  // namespace kestrane::platform
