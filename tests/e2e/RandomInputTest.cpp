// Whatever a player or the device does, nothing crashes, no error is logged and the shop can be reached again.
// VANTREL_RANDOM_FRAMES sets the frames of each case, for a long run.
#include <cstdio>
#include <cstdlib>

#include "e2e/GameTest.h"

namespace vantrel {
namespace {

using Adverts = LocalAdverts::Mode;

constexpr int kDefaultFrames = 3000;
constexpr int kFramesPerSitting = 10000;  ///< between two starts, each on another level with other flags
constexpr int kFramesPerBout = 1000;      ///< between two returns to the shop
constexpr std::array kFrameRates = {5, 24, 60, 144, 240};
constexpr std::array kFlags = {"ADS60",           "PERMANENT_JOYSTICK", "UPGRADE_FX",
                               "SPEED_UP_ENDING", "DELAY_COIN_REWARD",  "PERSISTENT_FLAGPOLE",
                               "ANDROID_HAPTICS", "DAMAGE_SPANNERS",    "GEM_SHOP",
                               "ROCKETS",         "FIFTH_PIP_UPGRADE"};

class RandomInputTest : public GameTest, public testing::WithParamInterface<Adverts> {
protected:
    // Each advert mode seeds its own stream, so the modes draw different choices and the draws of
    // one mode can be repeated.
    RandomInputTest() : random(static_cast<uint64_t>(GetParam()) + 1) {
        options.adverts = GetParam();
        toleratedProblems = {"Memory is low"};
        if (GetParam() == Adverts::Silent) toleratedProblems.emplace_back("advert service was not ready");
    }

    template <class List>
    auto OneOf(const List& list) {
        // The upper bound of the integer range has to be exclusive, since size() is no valid
        // index. The list must not be empty.
        return list[random.Range(0, static_cast<int>(list.size()))];
    }

    bool Chance(float probability) { return random.Value() < probability; }
    // Reaches a tenth of the window beyond each edge: at a width of 270, x runs from -27 to 297.
    Vec2 AnyPoint() { return Vec2(size) * Vec2{random.Range(-0.1f, 1.1f), random.Range(-0.1f, 1.1f)}; }
    int Frame() const { return state["frame"]; }

    void BootSomewhere(int sitting) {
        options.seed = random.Bits();
        // Five sittings in a row go through all five frame rates, and the advert mode shifts which
        // of them comes first.
        options.framesPerSecond = kFrameRates[(sitting + static_cast<size_t>(GetParam())) % kFrameRates.size()];
        size = options.screenSize;
        std::vector<std::string> flags;
        std::ranges::copy_if(kFlags, std::back_inserter(flags), [&](const char*) { return Chance(0.5f); });
        const LevelEntry level{.universeIndex = random.Range(0, 2), .levelIndex = random.Range(0, 3)};
        const int upgrades = random.Range(0, 25);
        Json save = level.Save(upgrades, random.Range(0, 3));
        save["coinCount"] = random.Range(0, 1'000'000);
        Boot(save, flags);
    }

    void PressAnyControl() {
        std::vector<std::string> controls;
        for (const auto& control : state["buttons"].items()) controls.push_back(control.key());
        if (controls.empty()) return;
        const Vec2 point = PointOf(OneOf(controls));
        TapAt(point);
        // Uses the point found before the first tap, so it hits the same place even if that tap
        // has changed the screen.
        if (Chance(0.3f)) TapAt(point);
    }

    void PullTheCar() {
        if (state["car"].is_null()) return;
        const Vec2 grip(state["car"]["screen"][0].get<float>(), state["car"]["screen"][1].get<float>());
        Observe(game->Down(grip));
        // Scaled by the height of the grip, so the pull ends no lower than the window's bottom
        // edge: from y 200 it goes down by up to 200 and sideways by up to 80.
        Observe(game->Move(grip + Vec2{random.Range(-0.4f, 0.4f), -random.Value()} * grip.y));
        Step(random.Range(0, 20));
        // One pull in five keeps the finger down, so that whatever is drawn next happens in the
        // middle of a pull.
        if (Chance(0.8f)) Observe(game->Up());
    }

    void DoAnything() {
        // The thresholds are running totals, so a share is the difference between neighbours: 34 -
        // 22 gives pulls 12 rolls in 100. The 30 rolls from 70 up just let time pass.
        const int roll = random.Range(0, 100);
        if (roll < 22) return PressAnyControl();
        if (roll < 34) return PullTheCar();
        if (roll < 42) return Observe(game->Down(AnyPoint()));
        if (roll < 52) return Observe(game->Move(AnyPoint()));
        if (roll < 60) return Observe(game->Up());
        if (roll < 63)
            return Observe(game->PressKey(OneOf(std::array{Key::R, Key::U, Key::L, Key::C, Key::F, Key::T})));
        if (roll < 66) return Observe(game->PressKey(static_cast<Key>(random.Range(0, 26))));
        // Stores the new size while passing it on, since AnyPoint must aim at the window as it is
        // now.
        if (roll < 68) return Observe(game->Resize(size = {random.Range(16, 900), random.Range(16, 900)}));
        if (roll < 69) return Observe(game->LowMemory());
        if (roll < 70) return Observe(game->Shot(dataFolder.Path() / "shot.png"));
        Step(random.Range(1, 40));
    }

    /// By the controls on screen alone.
    void ReturnToShop() {
        // Random input may have left a finger down or the window tiny, and either could keep the
        // buttons from being pressed.
        Observe(game->Up());
        Observe(game->Resize(size = options.screenSize));
        for (const float deadline = Seconds() + 120; !CanPress("UpgradeScreen/Play");) {
            if (Seconds() > deadline) throw std::runtime_error("The shop cannot be reached: " + state.dump());
            // Walks over a copy, because TapAt replaces `state` and would pull the buttons away
            // from under the loop.
            for (const auto& control : Json(state["buttons"]).get<std::map<std::string, Json>>()) {
                const std::string& name = control.first;
                const bool leadsOn = name.ends_with("/Close") || name.ends_with("/Next") || name.ends_with("/Back");
                // Asks again in the newest state: an earlier tap of this pass may have removed the
                // button, and PointOf throws for a name that is not there.
                if (leadsOn && CanPress(name)) TapAt(PointOf(name));
            }
            StepSeconds(0.5f);
        }
    }

    RandomStream random;
    Vec2i size;
};

TEST_P(RandomInputTest, NeverBreaksTheGame) {
    const char* wanted = std::getenv("VANTREL_RANDOM_FRAMES");
    int framesLeft = wanted ? std::stoi(wanted) : kDefaultFrames;
    for (int sitting = 0; framesLeft > 0; ++sitting) {
        BootSomewhere(sitting);
        while (framesLeft > 0 && Frame() < kFramesPerSitting) {
            const int start = Frame();
            while (Frame() < start + kFramesPerBout) DoAnything();
            // Charges what the bout really took, which can be more than 1000 as the last action
            // may step past the end. Frames spent returning to the shop are not charged, though
            // they do count towards the sitting.
            framesLeft -= Frame() - start;
            ReturnToShop();
            if (wanted) {
                fmt::print("{} frames left\n", framesLeft);
                std::fflush(stdout);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAdvertMode, RandomInputTest,
                         testing::Values(Adverts::Reward, Adverts::Skip, Adverts::Fail, Adverts::None,
                                         Adverts::Silent));

}  // namespace
}  // namespace vantrel
