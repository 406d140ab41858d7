#pragma once

#include "playtest/CasualPlayer.h"
#include "support/EngineTest.h"

namespace vantrel {

/// Plays the real game as a player would. The test fails when anything leaks or a problem is logged.
class GameTest : public testing::Test, protected CasualPlayer {
protected:
    void TearDown() override { Quit(); }
};

}  // namespace vantrel
