/*
 * Plays the game through a Playtest and keeps its latest JSON answer in `state`, which the
 * gestures, waits and queries read. Answers to steps and touches pass through Observe, which
 * replaces `state`, counts sounds and throws on a problem that is not tolerated. Waits advance the
 * game by stepping it, so their seconds are game time. Boot must come before any of this, since it
 * fills the data folder and creates the game.
 */
#include "playtest/TouchPlayer.h"

#include <fstream>

#include "game/app/ApplicationManager.h"
#include "game/app/PlayerDataDescription.h"

namespace vantrel {
namespace {

bool Contains(const Json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

Vec2 ToVec2(const Json& array) {
    return {array[0].get<float>(), array[1].get<float>()};
}

}  // namespace

// The old game quits before its files are replaced. Each temporary stream closes at the end of its
// statement, so both files are complete when Start runs.
void TouchPlayer::Boot(const Json& save, const std::vector<std::string>& flags) {
    Quit();
    Json preferences = Json::object();
    for (const std::string& flag : flags) preferences[flag] = 1;
    std::ofstream(dataFolder.Path() / "preferences.json") << preferences;
    std::ofstream(dataFolder.Path() / "playerData.json") << save;
    Start();
}

void TouchPlayer::SkipTo(const Json& save) {
    const Handle<ApplicationManager> application = ApplicationManager::Instance();
    ApplicationManager::playerData() = JsonHelper::FromJson<PlayerData>(save);
    application->LoadScene(application->GetCurrentLevelScene(), false, false);
    // Without this wait, WaitForShop could be satisfied by the shop of the level being left.
    WaitUntil("the load", [&] { return !application->loadingScene; });
    WaitForShop();
}

void TouchPlayer::Restart() {
    Quit();
    Start();
}

void TouchPlayer::Start() {
    game.emplace(options);
    WaitForShop();
}

void TouchPlayer::WaitForShop() {
    // A new game has given no answer yet, so `state` is empty or left from the previous game until
    // this step.
    Step();
    WaitUntil("the shop", [&] { return state["state"] == "Upgrade" && !Shows("LoadingScreen"); });
}

void TouchPlayer::Quit() {
    if (!game) return;
    // The problems are checked only after the reset, so the game is gone even when this throws. A
    // second Quit does nothing.
    const Json problems = game->Quit();
    game.reset();
    ThrowIfUntolerated(problems);
}

void TouchPlayer::Observe(Json answer) {
    state = std::move(answer);
    // Nothing here clears the counts, so they add up across restarts.
    for (const Json& clip : state["sounds"]) ++timesPlayed[clip];
    ThrowIfUntolerated(state["problems"]);
}

void TouchPlayer::ThrowIfUntolerated(const Json& problems) const {
    for (const std::string problem : problems) {
        const auto excuses = [&](const std::string& text) { return problem.find(text) != std::string::npos; };
        if (std::ranges::none_of(toleratedProblems, excuses)) throw std::runtime_error("Logged: " + problem);
    }
}

float TouchPlayer::WaitUntil(const std::string& what, const std::function<bool()>& condition, float timeoutSeconds) {
    const float start = Seconds();
    const auto waited = [&] { return Seconds() - start; };
    // The condition is tested before the first step, so one that already holds returns 0 without
    // advancing the game.
    while (!condition()) {
        if (waited() > timeoutSeconds) throw std::runtime_error("Gave up waiting for " + what + ": " + state.dump());
        Step();
    }
    return waited();
}

float TouchPlayer::WaitForState(const std::string& name) {
    return WaitUntil(name, [&] { return state["state"] == name; });
}

void TouchPlayer::WaitForControl(const std::string& control) {
    std::optional<Vec2> before;
    WaitUntil(control, [&] {
        if (!CanPress(control)) return false;
        // Needs two looks in a row less than 2 apart. With y at 300, 290 and 289, the first has no
        // predecessor, the second moved 10, and the third passes.
        const std::optional<Vec2> previous = std::exchange(before, PointOf(control));
        return previous && Distance(*previous, *before) < 2;
    });
}

void TouchPlayer::TapAt(Vec2 point) {
    Observe(game->Down(point));
    Observe(game->Up());
}

Vec2 TouchPlayer::Tap(const std::string& control) {
    WaitForControl(control);
    const Vec2 point = PointOf(control);
    TapAt(point);
    return point;
}

void TouchPlayer::Pull(float slant) {
    Tap("UpgradeScreen/Play");
    StepSeconds(1.5f);
    const Vec2 grip = ToVec2(state["car"]["screen"]);
    // Screen y grows upwards, so 1 is just above the bottom edge. A grip at (400, 300) with slant
    // 0.5 ends at (550, 1). The finger stays down until LetGo.
    const Vec2 end(grip.x + slant * grip.y, 1);
    Observe(game->Down(grip));
    constexpr int kMoves = 20;
    for (int i = 1; i <= kMoves; ++i) Observe(game->Move(Lerp(grip, end, static_cast<float>(i) / kMoves)));
    StepSeconds(0.5f);
}

void TouchPlayer::LetGo() {
    Observe(game->Up());
    WaitForState("Flight");
}

void TouchPlayer::Launch(float slant) {
    Pull(slant);
    LetGo();
}

Vec2 TouchPlayer::PointOf(const std::string& control) const {
    return ToVec2(state["buttons"].at(control));
}

float TouchPlayer::Progress() const {
    return Clamp01(state["run"]["distance"].get<float>() / state["run"]["length"].get<float>());
}

Vec3 TouchPlayer::ToVec3(const Json& array) {
    return {ToVec2(array), array[2].get<float>()};
}

bool TouchPlayer::Shows(const std::string& screen) const {
    return Contains(state["screens"], screen);
}

bool TouchPlayer::ShowsText(const std::string& text) const {
    return Contains(state["texts"], text);
}

}  // namespace vantrel
