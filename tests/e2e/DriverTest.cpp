/// What the driver promises of its clock, and what can be seen of the real scenes through it.
#include "e2e/GameTest.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, GameTimeKeepsUpWithEvenTheLongestFrames) {
    Playtest driver({.dataFolder = dataFolder.Path(), .framesPerSecond = 2, .draw = false});
    EXPECT_EQ(driver.Step(2)["time"], 1.0);
    EXPECT_EQ(Time::PreciseNow(), 1.0);
}

TEST_F(DriverTest, EveryComponentOfALevelDrawsItsAuthoringAidsAndSelectingAddsMore) {
    const auto drawLines = [](bool selected) {
        DebugDraw::Clear();
        for (const Handle<Component>& component : SceneManager::FindAll<Component>()) component->DrawAids(selected);
        return DebugDraw::Lines().size();
    };
    Boot();
    for (const int universe : {0, 1}) {
        SkipTo({{"universeIndex", universe}, {"levelIndex", 2}});
        const size_t unselected = drawLines(false);
        EXPECT_GT(unselected, 0U);
        EXPECT_GT(drawLines(true), unselected);
        Step();
    }
}

}  // namespace
}  // namespace vantrel
