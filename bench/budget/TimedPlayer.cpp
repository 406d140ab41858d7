/*
 * Receives every frame through the `onFrame` hook and adds the drawn ones to the loading, play or
 * flight figures, which TakeTimings hands over and clears. While `boot` is set, the hook also
 * advances the game's clock through KeepPace, and frames count towards loading only.
 */
#include "TimedPlayer.h"

#include <chrono>

#include "engine/gfx/Graphics.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"

namespace vantrel {

TimedPlayer::TimedPlayer() {
    options.draw = true;
    options.onFrame = [this](const FrameTime& frame) { Record(frame); };
}

double TimedPlayer::TimeBoot(const Json& save) {
    boot.emplace(BootClock{.start = std::chrono::steady_clock::now()});
    Boot(save);
    game->SetFrameSeconds(FramePeriod());
    // Clearing `boot` also ends the boot mode in Record.
    return std::exchange(boot, std::nullopt)->seconds;
}

void TimedPlayer::Record(const FrameTime& frame) {
    if (boot) KeepPace(frame.whole / 1000);
    if (!Graphics::IsDrawingEnabled()) return;
    const bool loading = WasLoadingFrame();
    if (loading) timings.loading += frame.whole;
    if (loading || boot) return;

    timings.worstInPlay = std::max(timings.worstInPlay, frame.whole);
    if (GameManager::Instance()->gameState() != GameState::Flight) return;
    timings.flight.push_back(frame);
    timings.flightTriangles += Graphics::Stats().triangles;
}

void TimedPlayer::KeepPace(double frameSeconds) {
    if (!boot->started) {
        const std::chrono::duration<double> sinceStart = std::chrono::steady_clock::now() - boot->start;
        // Takes the first frame off again, because it is added below like every later one.
        boot->seconds = sinceStart.count() - frameSeconds;
        boot->started = true;
    }
    const double paced = std::max(FramePeriod(), frameSeconds);
    boot->seconds += paced;
    game->SetFrameSeconds(paced);
}

bool TimedPlayer::WasLoadingFrame() {
    const int levelsBefore = std::exchange(liveLevels, CountLive<Level>());
    const bool starting = GameManager::Instance() && !GameManager::StartupReady();
    // The exchange stands first so that it runs every time. It makes the frame after the startup
    // count as loading too.
    return std::exchange(wasStarting, starting) || starting || liveLevels > levelsBefore;
}

}  // namespace vantrel
