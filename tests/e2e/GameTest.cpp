/*
 * Gives tests a running game to act on: Boot writes a save and preference flags into the data
 * folder and starts the game on them, while Restart starts it again on the files already there.
 * The taps and moves made here hand the game's answer to Observe, which replaces `state`, and
 * waits and lookups then read that newest answer. A wait that runs out or a logged problem throws,
 * which ends the test.
 */
#include "e2e/GameTest.h"

#include <fstream>

namespace vantrel {
namespace {

bool Contains(const Json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

GameTest::GameTest() : options{.dataFolder = dataFolder.Path(), .draw = false} {}

void GameTest::Boot(const Json& save, const std::vector<std::string>& flags) {
    // The old game must be gone first, or a save it writes while quitting could replace the new
    // one.
    Quit();
    Json preferences = Json::object();
    for (const std::string& flag : flags) preferences[flag] = 1;
    std::ofstream(dataFolder.Path() / "preferences.json") << preferences;
    std::ofstream(dataFolder.Path() / "playerData.json") << save;
    Start();
}

void GameTest::Restart() {
    Quit();
    Start();
}

void GameTest::Start() {
    game.emplace(options);
    Step();
    WaitUntil("the shop", [&] { return state["state"] == "Upgrade" && !Shows("LoadingScreen"); });
}

void GameTest::Quit() {
    if (!game) return;
    EXPECT_THAT(game->Quit(), testing::IsEmpty());
    game.reset();
}

void GameTest::Observe(Json answer) {
    state = std::move(answer);
    for (const Json& clip : state["sounds"]) ++timesPlayed[clip];
    if (!state["problems"].empty()) throw std::runtime_error("Logged: " + state["problems"].dump());
}

float GameTest::WaitUntil(const std::string& what, const std::function<bool()>& condition, float timeoutSeconds) {
    // Measured on the game's clock, not the wall clock, so a slow machine does not use up the
    // patience.
    const float start = state["time"];
    const auto waited = [&] { return state["time"].get<float>() - start; };
    while (!condition()) {
        if (waited() > timeoutSeconds) throw std::runtime_error("Gave up waiting for " + what + ": " + state.dump());
        Step();
    }
    return waited();
}

float GameTest::WaitForState(const std::string& name) {
    return WaitUntil(name, [&] { return state["state"] == name; });
}

void GameTest::WaitForControl(const std::string& control) {
    std::optional<Vec2> before;
    WaitUntil(control, [&] {
        if (!CanPress(control)) return false;
        // The first sighting has nothing to compare with, so a control counts as settled from its
        // second sighting on, once it has moved less than 2 since the one before.
        const std::optional<Vec2> previous = std::exchange(before, PointOf(control));
        return previous && Distance(*previous, *before) < 2;
    });
}

void GameTest::TapAt(Vec2 point) {
    Observe(game->Down(point));
    Observe(game->Up());
}

Vec2 GameTest::Tap(const std::string& control) {
    WaitForControl(control);
    const Vec2 point = PointOf(control);
    TapAt(point);
    return point;
}

void GameTest::Launch() {
    Tap("UpgradeScreen/Play");
    StepSeconds(1.5f);
    const Vec2 grip(state["car"]["screen"][0].get<float>(), state["car"]["screen"][1].get<float>());
    Observe(game->Down(grip));
    constexpr int kMoves = 20;
    // Spreads the pull over 20 moves: from a grip at y 201, the tenth lands at 101 and the last at
    // 1.
    for (int i = 1; i <= kMoves; ++i) Observe(game->Move(Lerp(grip, Vec2(grip.x, 1), static_cast<float>(i) / kMoves)));
    StepSeconds(0.5f);
    Observe(game->Up());
    WaitForState("Flight");
}

Vec2 GameTest::PointOf(const std::string& control) const {
    const Json& point = state["buttons"].at(control);
    return {point[0].get<float>(), point[1].get<float>()};
}

bool GameTest::Shows(const std::string& screen) const {
    return Contains(state["screens"], screen);
}

bool GameTest::ShowsText(const std::string& text) const {
    return Contains(state["texts"], text);
}

}  // namespace vantrel
