#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "playtest/Playtest.h"
#include "support/EngineTest.h"

namespace vantrel {

/// Plays the real game as a player would. The test fails when anything leaks or a problem is logged; a wait that runs
/// out, or a tap on a control that is not there, throws.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override { Quit(); }

    /// Starts the game with these fields in its save file and these experiment flags on, and waits for the shop.
    void Boot(const Json& save = Json::object(), const std::vector<std::string>& flags = {});
    /// Quits and starts again on the same data folder.
    void Restart();
    void Quit();

    /// Takes an answer of the driver as the current state.
    void Observe(Json answer);
    void Step(int frames = 1) { Observe(game->Step(frames)); }
    void StepSeconds(float seconds) { Step(RoundToInt(seconds * static_cast<float>(options.framesPerSecond))); }
    /// Steps frame by frame until `condition` holds, and returns the seconds that took.
    float WaitUntil(const std::string& what, const std::function<bool()>& condition, float timeoutSeconds = 60);
    float WaitForState(const std::string& name);
    /// Until a control can be pressed and has stopped moving.
    void WaitForControl(const std::string& control);

    void TapAt(Vec2 point);
    /// Waits for the control, presses it, and returns where it was.
    Vec2 Tap(const std::string& control);
    /// From the shop, pulls the car straight back as far as it goes, and lets go.
    void Launch();

    Vec2 PointOf(const std::string& control) const;
    bool CanPress(const std::string& control) const { return state["buttons"].contains(control); }
    bool Shows(const std::string& screen) const;
    bool ShowsText(const std::string& text) const;
    /// A whole number of the save record in memory.
    int64_t Player(const std::string& field) const { return state["player"][field]; }

    TemporaryFolder dataFolder;
    PlaytestOptions options;  ///< may be changed before booting
    std::optional<Playtest> game;
    Json state;
    std::map<std::string, int> timesPlayed;  ///< by clip name

private:
    void Start();
};

}  // namespace vantrel
