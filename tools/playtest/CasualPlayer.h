#pragma once

#include "engine/math/Random.h"
#include "playtest/RunRecord.h"
#include "playtest/TouchPlayer.h"

namespace vantrel {

/// Where a level stands in the catalogue.
struct LevelEntry {
    std::string name;
    int universeIndex = 0;
    int levelIndex = 0;

    /// A save record on this level, with as many purchases each for the car and the slingshot.
    Json Save(int upgrades = 0, int rockets = 0) const;
};

/// Plays as the person for whom the game is balanced: buys the cheapest upgrade, watches no adverts, pulls all the way
/// but not quite straight, looks at the road a few times a second and steers only when the car is heading off it.
class CasualPlayer : public TouchPlayer {
public:
    struct Habits {
        bool steers = true;
        float aimError = 0.04f;  ///< the largest slant of a pull, either way
    };

    /// Boots the game to read its catalogue. In play order.
    std::vector<LevelEntry> ListLevels();

    /// Spends the coins, cheapest upgrade first.
    void Shop();
    /// From the shop to the end of a run.
    RunRecord PlayRun();
    /// Drives a launched car until the run ends or has covered that share of the level. Fires any rockets that it has.
    RunRecord Drive(float untilProgress = kInfinity);
    /// From the end of a run to the next shop, whether of this level or of the next.
    void Continue();
    /// From the shop to that of the next level. Throws when `maxRuns` do not get there.
    std::vector<RunRecord> PlayLevel(int maxRuns = 60);

    Habits habits;
    RandomStream whims;  ///< of its aim and its attention

private:
    bool IsInShop() const { return state["state"] == "Upgrade" && CanPress("UpgradeScreen/Play"); }
    std::optional<std::string> CheapestAffordable() const;
    /// The joystick's deflection, -1..1; none to take the thumb off it.
    std::optional<float> WantedSteering() const;
    void Steer(std::optional<float> deflection);
    void FireRocketsWhenSettled();

    bool thumbDown = false;
};

}  // namespace vantrel
