/// What the reveals call the tiers, including those past the last authored one.
#pragma once

#include <span>
#include <string>

namespace vantrel {

struct CarUpgradeData;
struct SlingshotUpgradeData;

/// The last authored tier and its repeats are numbered from 1.
std::string CarTierName(std::span<const CarUpgradeData> tiers, int tier);
/// Past the authored tiers come "ULTRA", "MEGA" and "GIGA", numbered from their second round on.
std::string SlingshotTierName(std::span<const SlingshotUpgradeData> tiers, int tier);

}  // namespace vantrel
