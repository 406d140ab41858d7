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
    const auto start = std::chrono::steady_clock::now();
    skippedSleep = 0;
    Boot(save);
    const std::chrono::duration<double> busy = std::chrono::steady_clock::now() - start;
    game->SetFrameSeconds(FramePeriod());
    return busy.count() + *std::exchange(skippedSleep, std::nullopt);
}

void TimedPlayer::Record(const FrameTime& frame) {
    if (skippedSleep) KeepPace(frame.whole / 1000);
    if (!Graphics::IsDrawingEnabled()) return;
    const bool loading = WasLoadingFrame();
    if (loading) timings.loading += frame.whole;
    if (loading || skippedSleep) return;

    timings.worstInPlay = std::max(timings.worstInPlay, frame.whole);
    if (GameManager::Instance()->gameState() != GameState::Flight) return;
    timings.flight.push_back(frame);
    timings.flightTriangles += Graphics::Stats().triangles;
}

void TimedPlayer::KeepPace(double frameSeconds) {
    *skippedSleep += std::max(FramePeriod() - frameSeconds, 0.0);
    game->SetFrameSeconds(std::max(FramePeriod(), frameSeconds));
}

bool TimedPlayer::WasLoadingFrame() {
    const int levelsBefore = std::exchange(liveLevels, CountLive<Level>());
    const bool starting = GameManager::Instance() && !GameManager::StartupReady();
    return std::exchange(wasStarting, starting) || starting || liveLevels > levelsBefore;
}

}  // namespace vantrel
