/*
 * Process-wide settings: how glibc's allocator keeps memory, and a flag that quit signals set for
 * the main loop to poll.
 */
#include "engine/platform/Process.h"

#include <atomic>
#include <csignal>

#include <malloc.h>

namespace vantrel::Process {
namespace {

std::atomic<bool> quitSignalled = false;
static_assert(decltype(quitSignalled)::is_always_lock_free, "written by a signal handler");

}  // namespace

void TuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Blocks below 32 MiB come from the heap instead of a mapping of their own.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_ARENA_MAX, 2);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void CatchQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = [](int) { quitSignalled = true; };
    // The handler works once per signal, so a second Ctrl+C ends the process even if nothing polls
    // the flag.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return quitSignalled;
}

}  // namespace vantrel::Process
