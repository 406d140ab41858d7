/// Programs that run beside this one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vantrel {

/// A program started with its arguments, with no shell between. It shares this process's standard streams and none of
/// its other files. The system ends it should the thread that started it end first; destroying this asks it to end
/// too, and kills it if it has not within a second.
class ChildProcess {
public:
    /// Throws `std::system_error` if no process can be started. A program that cannot be run exits with 127.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    /// Whether it has ended, without waiting.
    bool HasEnded();
    /// Waits for it to end, and gives its exit status, or -1 if a signal killed it.
    int Wait();

private:
    /// With `WNOHANG` among the options, only if it has ended.
    void Reap(int options);

    pid_t id = 0;  ///< 0 once it has ended
    int exitStatus = -1;
};

}  // namespace vantrel
