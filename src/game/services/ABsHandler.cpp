/*
 * Holds the experiment flags in one table that is built on first use and emptied at shutdown.
 * Building an entry settles its value through the preferences, the accessors look entries up by
 * key, and Setup passes them to the analytics.
 */
#include "game/services/ABsHandler.h"

#include <algorithm>
#include <vector>

#include "common/RandomUtils.h"
#include "engine/core/Hooks.h"
#include "engine/platform/Preferences.h"
#include "game/services/Services.h"

namespace vantrel {
namespace {

std::vector<AB> flags;
const ShutdownHook reset([] { flags.clear(); });

const std::vector<AB>& Flags() {
    if (flags.empty()) {
        // Each row gives the key, the dimension and the probability of being on.
        flags = std::vector<AB>{
            {"ADS60", 0, 0.2f},
            {"PERMANENT_JOYSTICK", 0, 0},
            {"UPGRADE_FX", 0, 0},
            {"DAMAGE_SPANNERS", 0, 0},
            {"SPEED_UP_ENDING", 0, 0},
            {"DELAY_COIN_REWARD", 0, 0},
            {"GEM_SHOP", 0, 0},
            {"ROCKETS", 0, 0},
            {"PERSISTENT_FLAGPOLE", 0, 0},
            {"FIFTH_PIP_UPGRADE", 0, 0},
            {"ANDROID_HAPTICS", 1, 0.5f},
        };
    }
    return flags;
}

const AB& Flag(std::string_view key) {
    // The result of the search is not checked, so each key asked for must be in the table.
    // References stay valid until shutdown, as the table does not change once built.
    return *std::ranges::find(Flags(), key, &AB::key);
}

bool StoredOrDrawn(const std::string& key, float probability) {
    // The probability counts only while nothing is stored. Changing it in the table leaves
    // installations that have drawn already as they are, whereas renaming a key makes them draw
    // again.
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, Utils::ProbabilityPasses(probability) ? 1 : 0);
    return Preferences::GetInt(key) == 1;
}

}  // namespace

AB::AB(std::string key, int dim, float probability)
    : key(std::move(key)), on(StoredOrDrawn(this->key, probability)), dim(dim) {}

void AB::Setup() const {
    Services::Progression().SetCustomDimension(dim == 0 || dim == 1 ? dim + 1 : 3, on ? key : "NO_" + key);
}

const AB& ABsHandler::ads60() {
    return Flag("ADS60");
}
const AB& ABsHandler::permanentJoystick() {
    return Flag("PERMANENT_JOYSTICK");
}
const AB& ABsHandler::upgradeFX() {
    return Flag("UPGRADE_FX");
}
const AB& ABsHandler::damageSpanners() {
    return Flag("DAMAGE_SPANNERS");
}
const AB& ABsHandler::speedUpEnding() {
    return Flag("SPEED_UP_ENDING");
}
const AB& ABsHandler::delayCoinReward() {
    return Flag("DELAY_COIN_REWARD");
}
const AB& ABsHandler::gemShop() {
    return Flag("GEM_SHOP");
}
const AB& ABsHandler::rockets() {
    return Flag("ROCKETS");
}
const AB& ABsHandler::persistentFlagpole() {
    return Flag("PERSISTENT_FLAGPOLE");
}
const AB& ABsHandler::fifthPipUpgrade() {
    return Flag("FIFTH_PIP_UPGRADE");
}
const AB& ABsHandler::androidHaptics() {
    return Flag("ANDROID_HAPTICS");
}

void ABsHandler::Setup() {
    // Ten rows share dimension 1, which therefore ends up with the value of FIFTH_PIP_UPGRADE, the
    // last of them. Reordering the table changes what is reported.
    for (const AB& flag : Flags()) flag.Setup();
}

}  // namespace vantrel
