#include "support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <linux/close_range.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {
namespace {

/// Of 10 ms each: how long a child that has been asked to end is given before it is killed.
constexpr int kPollsBeforeKilling = 100;

}  // namespace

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
        // The copy has this process's handlers, which would swallow a request to end before the exec, and its mask.
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &byDefault, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(EXIT_FAILURE);
        execv(argv[0], argv.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (id == 0) return;
    Signal(SIGTERM);
    for (int poll = 0; poll < kPollsBeforeKilling && !HasEnded(); ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Signal(SIGKILL);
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
