/// The end-to-end harness: the real game, from the boot scene on, without a window and on a simulated clock.
/// docs/playtest.md describes its commands and its answers.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonHelper.h"
#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "game/services/LocalAdverts.h"

namespace vantrel {

/// What one frame took on the wall clock, ms.
struct FrameTime {
    double update = 0;  ///< logic and physics
    double passes = 0;  ///< the render passes that frame updates draw, such as shadow maps and reflections
    double whole = 0;   ///< until the picture is finished
};

struct PlaytestOptions {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    Vec2i screenSize{540, 960};
    int framesPerSecond = 60;
    bool draw = true;              ///< off, cameras and the canvas draw only for a shot
    bool countLiveObjects = true;  ///< off, answers lack "live", which costs more than many frames do
    LocalAdverts::Mode adverts = LocalAdverts::Mode::Reward;
    std::function<void(const FrameTime&)> onFrame;  ///< called after every frame
};

/// It does only what a player or the device can do, and only reads the game's state. Every command returns the state
/// after it. It runs an Engine, so there is one at a time.
class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options);

    Json Step(int frames);
    /// How far the clock moves in each of the frames to come, s.
    void SetFrameSeconds(double seconds) { frameSeconds = seconds; }

    // One event, then one frame. Points are pixels from the bottom left.
    Json Down(Vec2 point) { return Touch(PointerPhase::Down, point); }
    Json Move(Vec2 point) { return Touch(PointerPhase::Move, point); }
    Json Up() { return Touch(PointerPhase::Up, finger); }
    Json PressKey(Key key);
    Json Resize(Vec2i screenSize);
    Json LowMemory();

    /// Writes the screen as a PNG file, without running a frame. Throws if it cannot.
    Json Shot(const std::filesystem::path& file);

    /// Carries out one line of the text protocol. A line that cannot be carried out is answered with an "error".
    Json Execute(std::string_view line);

    /// Quits the application, as the destructor would, and returns the problems that were logged since the last answer,
    /// leaks among them. No command may follow.
    std::vector<std::string> Quit();

private:
    /// What happened since the last answer.
    struct News {
        std::vector<std::string> sounds, haptics, events, problems;
    };

    /// What the frames of one command took, ms.
    struct Cost {
        int frames = 0;
        double update = 0, draw = 0, worst = 0;
    };

    void ListenForNews();
    Json Touch(PointerPhase phase, Vec2 point);
    void RunFrame(Cost& cost);
    Json Answer(const Cost& cost);

    double frameSeconds;
    bool countLiveObjects;
    std::function<void(const FrameTime&)> onFrame;
    Vec2 finger;
    News news;
    std::vector<Subscription> subscriptions;
    std::optional<Engine> engine;
};

}  // namespace vantrel
