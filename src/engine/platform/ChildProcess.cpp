#include "engine/platform/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    // Everything that the child needs is made before the fork: between it and the exec, only calls that are safe in a
    // copy of a threaded process may be made.
    const std::string path = program.string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "Cannot start " + path);
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(EXIT_FAILURE);
        execv(argv[0], argv.data());
        _exit(127);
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

bool ChildProcess::HasEnded() {
    if (id != 0) Reap(WNOHANG);
    return id == 0;
}

int ChildProcess::Wait() {
    if (id != 0) Reap(0);
    return exitStatus;
}

void ChildProcess::Reap(int options) {
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = waitpid(id, &status, options);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) return;
    id = 0;
    exitStatus = reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vantrel
