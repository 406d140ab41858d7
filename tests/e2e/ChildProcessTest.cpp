/*
 * Runs real system programs as children and judges them by their exit status, the files they write
 * and the time they take to end. Scripts touch a file to show that they have got going, and the
 * test polls for it before moving on.
 */
#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/ChildProcess.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcessTest, GivesTheExitStatusOrMinusOneForASignal) {
    const struct {
        const char* what;
        std::filesystem::path program;
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {"success", "/bin/true", {}, 0},
        {"a status of its own", "/bin/sh", {"-c", "exit 3"}, 3},
        {"a program that is not there", "/no/such/program", {}, 127},
        {"a signal", "/bin/sh", {"-c", "kill -9 $$"}, -1},
    };
    for (const auto& [what, program, arguments, status] : cases) {
        ChildProcess child(program, arguments);
        // Polling first lets HasEnded notice the end before Wait asks for the status. The system
        // hands out a child's status only once, so both calls to Wait below depend on its being
        // remembered.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!child.HasEnded() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(child.Wait(), status) << what;
        EXPECT_EQ(child.Wait(), status) << what;
    }
}

TEST(ChildProcessTest, TakesItsArgumentsAsTheyAreWithNoShellBetween) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "it's $HOME; `here`";
    // The argument after the script becomes $0, so the text is $1 and the path $2. A shell that
    // parsed either beforehand would expand or split it.
    ChildProcess child("/bin/sh", {"-c", R"(printf '%s' "$1" > "$2")", "sh", "a 'quoted' $word", file.string()});
    ASSERT_EQ(child.Wait(), 0);
    EXPECT_EQ(Files::Read(file), "a 'quoted' $word");
}

TEST(ChildProcessTest, TellsWithoutWaitingWhetherItHasEndedAndEndsItWhenDestroyed) {
    const TemporaryFolder folder;
    const std::filesystem::path started = folder.Path() / "started";
    const auto start = std::chrono::steady_clock::now();
    {
        ChildProcess sleeper("/bin/sh", {"-c", R"(touch "$1"; exec sleep 30)", "sh", started.string()});
        EXPECT_FALSE(sleeper.HasEnded());
        while (!std::filesystem::exists(started)) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(sleeper.HasEnded());
    }
    // The sleep lasts 30 seconds, so a shorter time shows that the destructor ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);

    ChildProcess stopped("/bin/sleep", {"30"});
    stopped.Signal(SIGTERM);
    EXPECT_EQ(stopped.Wait(), -1);
}

TEST(ChildProcessTest, OneThatIgnoresTheRequestToEndIsKilledAndNoneInheritsOurFiles) {
    const TemporaryFolder folder;
    const std::filesystem::path ignoring = folder.Path() / "ignoring";
    const auto start = std::chrono::steady_clock::now();
    {
        // The trap is set before the file is touched, so once the file exists SIGTERM is already
        // ignored, and the endless loop stops only for a signal that cannot be.
        ChildProcess stubborn(
            "/bin/sh", {"-c", R"(trap '' TERM; touch "$1"; while :; do sleep 1; done)", "sh", ignoring.string()});
        while (!std::filesystem::exists(ignoring)) std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);

    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    // A plain pipe stays open across exec unless something prevents it. The script exits with 0
    // only if the write end's number is not open in the child, and with 1 if it is.
    ChildProcess looking("/bin/sh", {"-c", R"([ ! -e "/proc/self/fd/$1" ])", "sh", std::to_string(pipe[1])});
    EXPECT_EQ(looking.Wait(), 0);
    close(pipe[0]);
    close(pipe[1]);
}

}  // namespace
}  // namespace vantrel
