/*
 * Runs a shell command as a child process whose output gathers in a file. A non-zero id marks a
 * child not yet waited for; Wait zeroes it, after which Signal and the destructor do nothing.
 */
#include "e2e/ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace vantrel {

ChildProcess::ChildProcess(const std::string& command, std::filesystem::path outputFile)
    : outputFile(std::move(outputFile)) {
    // Emptied first, since the shell only appends to it.
    Files::WriteAtomically(this->outputFile, "");
    // With exec the program takes the shell's place and keeps its process id, so that Signal
    // reaches it directly.
    const std::string script = fmt::format("exec {} >>'{}' 2>&1", command, this->outputFile.string());
    id = fork();
    if (id < 0) throw std::runtime_error("Cannot start " + command);
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
}

ChildProcess::~ChildProcess() {
    if (id == 0) return;
    Signal(SIGTERM);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    if (id != 0) kill(id, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::Output() const {
    return Files::Read(outputFile);
}

}  // namespace vantrel
