/*
 * Checks the helper processes that fill the graphics driver's cache on a build's first launch. A
 * shell script takes their place: it logs its arguments and the save it was given, and a share
 * then waits until the test creates the release file. The tests can thus hold the boot scene back,
 * let it go or make a primer fail. Processes run by the wall clock, so StepUntil sleeps between
 * frames while it waits for them.
 */
#include <chrono>
#include <regex>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/services/BootTest.h"
#include "game/services/DriverCachePrimers.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

/// The primers are a script that notes its arguments. Its shares wait for the test's word, and then exit with the
/// status that the test chose.
class DriverCachePrimersTest : public BootTest {
protected:
    void WritePrimer(int shareStatus) {
        const std::filesystem::path script = folder.Path() / "primer";
        // The arguments arrive as --data-dir, folder, --size, size, --prime-driver-cache and role,
        // so $2 is the folder and $6 the role. The level primer exits at once with success; only
        // shares wait and use shareStatus. The text goes through fmt, so a literal brace in the
        // script would have to be doubled.
        Files::WriteAtomically(script, fmt::format(R"sh(#!/bin/sh
echo "$@ $(cat "$2/playerData.json")" >> '{0}'
[ "$6" = level ] && exit 0
while [ ! -e '{1}' ]; do sleep 0.01; done
exit {2}
)sh",
                                                   log.string(), release.string(), shareStatus));
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Static, so it outlasts the test; TearDown clears it to keep later tests from starting a
        // script that no longer exists.
        DriverCachePrimers::executable = script;
    }

    void TearDown() override {
        DriverCachePrimers::executable.clear();
        BootTest::TearDown();
    }

    /// The primers run by the wall clock.
    void StepUntil(const std::function<bool()>& done) {
        // Waits for at least 2000 * 5 ms = 10 s before failing. The assertion ends this helper and
        // not the test that called it.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            Step();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(done());
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream text(std::filesystem::exists(log) ? Files::Read(log) : "");
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // The processes run side by side and log in any order. Sorting puts shares in the order of
        // their index, as long as there are at most ten, and the level primer last, since digits
        // sort before letters.
        std::ranges::sort(lines);
        return lines;
    }

    // Comes before log and release, whose initializers use it.
    const TemporaryFolder folder;
    const std::filesystem::path log = folder.Path() / "log";
    const std::filesystem::path release = folder.Path() / "release";
    const std::string save = R"({"levelIndex": 1})";
};

TEST_F(DriverCachePrimersTest, TheWarmUpWaitsForTheSharesOnTheFirstLaunchOfABuildAlone) {
    WritePrimer(0);
    Files::WriteAtomically(dataFolder.Path() / "playerData.json", save);
    const double booted = Time::PreciseRealNow();
    Boot();
    // Every share names how many there are.
    int shares = 0;
    StepUntil([&] {
        const std::vector<std::string> lines = Lines();
        std::smatch count;
        if (lines.empty() || !std::regex_search(lines.front(), count, std::regex(" [0-9]+/([0-9]+) "))) return false;
        shares = std::stoi(count[1]);
        // One line for each share, and one for the level primer.
        return std::ssize(lines) == shares + 1;
    });
    const std::vector<std::string> lines = Lines();
    ASSERT_THAT(lines.back(), HasSubstr(" --prime-driver-cache level " + save));
    for (int share = 0; share < shares; ++share) {
        EXPECT_THAT(lines[share], HasSubstr(fmt::format(" --size 540x960 --prime-driver-cache {}/{} ", share, shares)));
        EXPECT_THAT(lines[share], testing::StartsWith("--data-dir "));
        // The primers must work on a copy of the data folder, not on the game's own. The trailing
        // space makes this a match of the whole path, as the copy's path may begin the same way.
        EXPECT_THAT(lines[share], Not(HasSubstr(dataFolder.Path().string() + " ")));
    }

    // Longer than the boot scene's three-second hold, so it is the waiting shares that keep the
    // scene up.
    StepSeconds(4);
    // The warm-up gives up on the shares after 10 s on the game's clock.
    ASSERT_LT(Time::PreciseRealNow() - booted, 9);
    EXPECT_EQ(Scene(), "Boot");
    EXPECT_FALSE(SceneManager::FindFirst<Quobel::QuobelKit>()->psoCollection->IsWarmedUp());
    // Lets the shares exit, after which the warm-up and the level can follow.
    Files::WriteAtomically(release, "");
    StepUntil([] { return Scene() == "Second"; });
    StepUntil([] { return std::filesystem::exists(DriverCachePrimers::FingerprintFile()); });
    EXPECT_EQ(Files::Read(DriverCachePrimers::FingerprintFile()), DriverCachePrimers::Fingerprint());
    // The stored fingerprint matches this build, so nothing is started and the log does not grow.
    EXPECT_EQ(DriverCachePrimers::StartIfCold({540, 960}), nullptr);
    EXPECT_THAT(Lines(), SizeIs(shares + 1));
    Step();
    // Cuts the folder out of the line: it starts after the 11 characters of "--data-dir " and ends
    // before " --size".
    const std::string copy =
        lines.front().substr(std::string("--data-dir ").size(), lines.front().find(" --size") - 11);
    EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
}

TEST_F(DriverCachePrimersTest, AFailedPrimerIsReportedOnceAndNotStartedAgain) {
    WritePrimer(1);
    // Written beforehand, so the shares fail at once instead of waiting.
    Files::WriteAtomically(release, "");
    Boot();
    std::vector<std::string> problems;
    StepUntil([&] {
        // Gathered frame by frame, because taking the problems also removes them.
        std::ranges::move(TakeProblems(), std::back_inserter(problems));
        return !problems.empty();
    });
    EXPECT_THAT(problems, ElementsAre(HasSubstr("A primer failed; later launches of this build do not prime.")));
    // A failed primer costs the player nothing but the cache: the game still reaches its level.
    StepUntil([] { return Scene() == "First"; });
    // The fingerprint is stored after a failure too, and that is what stops another attempt.
    EXPECT_EQ(Files::Read(DriverCachePrimers::FingerprintFile()), DriverCachePrimers::Fingerprint());
    EXPECT_EQ(DriverCachePrimers::StartIfCold({540, 960}), nullptr);
}

TEST(DriverCachePrimersRoleTest, ASharesIndexComesBeforeItsCount) {
    const struct {
        // Valid means a whole index from 0 to count - 1, a slash and a count, with nothing after
        // them. "5/5" is thus one too far, "1/0" has no valid index, and "level" is a role but not
        // a share.
        std::string_view role;
        bool valid;
    } cases[] = {{"0/5", true},   {"4/5", true}, {"5/5", false}, {"-1/5", false},  {"1/0", false},
                 {"1/5x", false}, {"1", false},  {"/5", false},  {"level", false}, {"", false}};
    for (const auto& [role, valid] : cases) {
        EXPECT_EQ(DriverCachePrimers::ParseShare(role).has_value(), valid) << role;
    }
    EXPECT_EQ(DriverCachePrimers::ParseShare("2/7")->index, 2);
    EXPECT_EQ(DriverCachePrimers::ParseShare("2/7")->count, 7);
}

}  // namespace
}  // namespace vantrel
