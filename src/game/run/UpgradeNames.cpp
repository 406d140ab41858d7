/*
 * Builds tier names from the authored ones while they last, and from a repeated name or word with
 * a number after that.
 */
#include "game/run/UpgradeNames.h"

#include <array>

#include "game/car/CarUpgradeData.h"
#include "game/slingshot/Slingshot.h"

namespace vantrel {

std::string CarTierName(std::span<const CarUpgradeData> tiers, int tier) {
    const int last = static_cast<int>(tiers.size()) - 1;
    // With three tiers, index 2 gives the last name with 1, and index 3 the same name with 2.
    return tier < last ? tiers[tier].name : fmt::format("{} {}", tiers.back().name, tier - last + 1);
}

std::string SlingshotTierName(std::span<const SlingshotUpgradeData> tiers, int tier) {
    constexpr std::array kWords = {"ULTRA", "MEGA", "GIGA"};
    if (tier < std::ssize(tiers)) return tiers[tier].name + " slingshot";
    const size_t beyond = tier - tiers.size();
    // With three authored tiers, tier 6 is 3 beyond, which gives round 2 and "ULTRA SLINGSHOT 2".
    const size_t round = beyond / kWords.size() + 1;
    return fmt::format("{} SLINGSHOT {}", kWords[beyond % kWords.size()], round > 1 ? std::to_string(round) : "");
}

}  // namespace vantrel
