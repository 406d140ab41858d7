/*
 * Runs the engine frame by frame on a fixed time step and answers each command with the state of
 * the game. A command pushes its event, lets RunFrame advance the engine and measure the cost, and
 * ends in Answer, which adds the news to the report. Listeners collect that news between answers,
 * and each answer empties it, so an item is told once.
 */
#include "playtest/Playtest.h"

#include <chrono>
#include <fstream>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Graphics.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/services/LocalRecorders.h"
#include "playtest/GameReport.h"

namespace vantrel {

Playtest::Playtest(const PlaytestOptions& options)
    : frameSeconds(1.0 / options.framesPerSecond),
      countLiveObjects(options.countLiveObjects),
      onFrame(options.onFrame) {
    // Comes before the engine exists, so that what is logged while it starts is caught as well.
    // The subscriptions are also declared before the engine and therefore outlive it on
    // destruction.
    ListenForNews();
    engine.emplace(
        EngineOptions{.dataFolder = options.dataFolder, .screenSize = options.screenSize, .seed = options.seed});
    Application::SetDevelopmentBuild(false);
    Graphics::SetDrawingEnabled(options.draw);
    Time::SetMaxFrameDelta(frameSeconds);
    Services::Install<LocalAdverts>(options.adverts);
    InstallContent();
    // Comes last, once the adverts and the content that the game uses are installed.
    SceneManager::Load(kBootSceneIndex);
}

void Playtest::ListenForNews() {
    // The callbacks hold this object's address, so it must not move while they are subscribed.
    subscriptions = {
        AudioSource::OnClipPlayed().Listen(
            [this](const AudioSource&, const AudioClip& clip) { news.sounds.push_back(clip.Name()); }),
        Haptics::OnPlayed().Listen([this](HapticPreset preset) { news.haptics.emplace_back(ToString(preset)); }),
        OnEventRecorded().Listen([this](std::string_view event) { news.events.emplace_back(event); }),
        Log::OnMessage().Listen([this](Log::Severity severity, std::string_view message) {
            if (severity != Log::Severity::Info) news.problems.emplace_back(message);
        }),
    };
}

Json Playtest::Step(int frames) {
    Cost cost;
    while (cost.frames < frames) RunFrame(cost);
    return Answer(cost);
}

Json Playtest::Touch(PointerPhase phase, Vec2 point) {
    // Kept for Up, which releases the finger wherever it last was.
    finger = point;
    Input::PushPointer({phase, point});
    return Step(1);
}

Json Playtest::PressKey(Key key) {
    // Press and release are both queued ahead of the same frame.
    Input::PushKey(key, true);
    Input::PushKey(key, false);
    return Step(1);
}

Json Playtest::Resize(Vec2i screenSize) {
    engine->Resize(screenSize);
    return Step(1);
}

Json Playtest::LowMemory() {
    Application::OnLowMemory().Raise();
    return Step(1);
}

Json Playtest::Shot(const std::filesystem::path& file) {
    std::ofstream output(file, std::ios::binary);
    output << Graphics::CaptureScreen().EncodePng();
    // Closing flushes the file, so the check below also notices a failure in the last write,
    // besides one to open.
    output.close();
    if (!output) throw std::runtime_error("cannot write " + file.string());
    return Step(0);
}

std::vector<std::string> Playtest::Quit() {
    // The engine goes first, because shutting down may log problems, and the news is taken only
    // afterwards.
    engine.reset();
    return std::exchange(news, {}).problems;
}

void Playtest::RunFrame(Cost& cost) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    const Clock::time_point start = Clock::now();
    engine->RunFrame(frameSeconds);
    const std::chrono::duration<double> passes(Graphics::Stats().submitSecondsBeforeCameras);
    // Time spent on rendering and on the passes is taken out of the update. If the engine returns
    // after 10 ms, of which 3 were rendering and 1 passes, the update is 6; if finishing takes 2
    // more, the whole is 12 and drawing counts as 6.
    const double update = Milliseconds(Clock::now() - start - engine->LastRenderTime() - passes).count();
    Graphics::Finish();
    const double whole = Milliseconds(Clock::now() - start).count();

    ++cost.frames;
    cost.update += update;
    cost.draw += whole - update;
    cost.worst = std::max(cost.worst, whole);
    if (onFrame) onFrame({update, Milliseconds(passes).count(), whole});
}

Json Playtest::Answer(const Cost& cost) {
    // Reported before the news is taken, so a problem logged by the report itself is in the same
    // answer.
    Json answer = ReportGame();
    const News fresh = std::exchange(news, {});
    answer["sounds"] = fresh.sounds;
    answer["haptics"] = fresh.haptics;
    answer["events"] = fresh.events;
    answer["problems"] = fresh.problems;
    if (countLiveObjects) answer["live"] = ReportLiveObjects();

    // Shot answers without having run a frame, and this avoids a division by zero. Update and draw
    // are averages over the command, while the worst is a single frame.
    const int frames = std::max(cost.frames, 1);
    answer["cost"] = {{"update_ms", cost.update / frames},
                      {"draw_ms", cost.draw / frames},
                      {"worst_ms", cost.worst},
                      {"draw_calls", Graphics::Stats().drawCalls},
                      {"triangles", Graphics::Stats().triangles}};
    return answer;
}

}  // namespace vantrel
