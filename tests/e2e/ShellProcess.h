#pragma once

#include <filesystem>
#include <string>

#include "support/ChildProcess.h"

namespace vantrel {

/// A shell command that runs beside the test, and is ended when this is destroyed or the test dies.
class ShellProcess {
public:
    /// `command` is a shell's simple command. What it prints, on either stream, goes to `outputFile`.
    ShellProcess(const std::string& command, std::filesystem::path outputFile);

    void Signal(int signal) const { process.Signal(signal); }
    /// The exit status, or -1 if a signal killed it.
    int Wait() { return process.Wait(); }
    /// What it has printed so far.
    std::string Output() const;

private:
    std::filesystem::path outputFile;
    ChildProcess process;
};

}  // namespace vantrel
