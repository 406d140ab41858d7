#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/TemporaryFolder.h"
#include "playtest/Playtest.h"

namespace vantrel {

/// The hands and eyes of a player on the playtest driver, in a data folder of its own. A logged problem, a leak, a wait
/// that runs out and a tap on a control that is not there all throw.
class TouchPlayer {
public:
    TouchPlayer() : options{.dataFolder = dataFolder.Path(), .draw = false, .countLiveObjects = false} {}

    /// Starts the game with these fields in its save file and these experiment flags on, and waits for the shop.
    void Boot(const Json& save = Json::object(), const std::vector<std::string>& flags = {});
    /// Exchanges the running game's save record and waits for the shop of its level. No player can do that; it only
    /// spares the seconds of a boot.
    void SkipTo(const Json& save);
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
    /// From the shop, pulls the car back as far as it goes. `slant` is the finger's way to the right for each pixel
    /// down.
    void Pull(float slant = 0);
    void LetGo();
    void Launch(float slant = 0);

    Vec2 PointOf(const std::string& control) const;
    bool CanPress(const std::string& control) const { return state["buttons"].contains(control); }
    bool Shows(const std::string& screen) const;
    bool ShowsText(const std::string& text) const;
    /// A whole number of the save record in memory.
    int64_t Player(const std::string& field) const { return state["player"][field]; }
    /// The car's "position", "velocity" or "up".
    Vec3 CarVector(const char* name) const { return ToVec3(state["car"][name]); }
    /// The road's centre beside the car ("road") or "ahead" of it.
    Vec3 RoadPoint(const char* name) const { return ToVec3(state["run"][name]); }
    /// How much of the level the run has covered, 0..1.
    float Progress() const;
    /// Since the game started, s.
    float Seconds() const { return state["time"]; }

    TemporaryFolder dataFolder;
    PlaytestOptions options;                     ///< may be changed before booting
    std::vector<std::string> toleratedProblems;  ///< a logged problem that contains one of these does not throw
    std::optional<Playtest> game;
    Json state;
    std::map<std::string, int> timesPlayed;  ///< by clip name

private:
    static Vec3 ToVec3(const Json& array);

    void Start();
    void WaitForShop();
    void ThrowIfUntolerated(const Json& problems) const;
};

}  // namespace vantrel
