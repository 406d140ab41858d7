#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace vantrel {

/// A program that runs beside the test, and is ended when this is destroyed or the test dies.
class ChildProcess {
public:
    /// `command` is a shell's simple command. What it prints, on either stream, goes to `outputFile`.
    ChildProcess(const std::string& command, std::filesystem::path outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    /// The exit status, or -1 if a signal killed it.
    int Wait();
    /// What it has printed so far.
    std::string Output() const;

private:
    std::filesystem::path outputFile;
    pid_t id = 0;  ///< 0 once it has ended
};

}  // namespace vantrel
