/// From a number of purchases to a place among the authored tiers.
#pragma once

#include <vector>

#include "game/run/GameManager.h"

namespace vantrel::UpgradeTiers {

constexpr int IndexOf(int purchases) {
    return purchases / GameManager::kUpgradesPerTier;
}

/// Each purchase within a tier goes a tenth of the way to the next one; the major upgrade brings the rest.
constexpr float Progress(int purchases) {
    return static_cast<float>(purchases % GameManager::kUpgradesPerTier) * 0.1f;
}

/// The last tier stands for all beyond it. Throws when there is none.
template <class Tier>
const Tier& At(const std::vector<Tier>& tiers, int index) {
    return tiers.at(std::min(static_cast<size_t>(index), tiers.size() - 1));
}

/// Past `tiers`, the `repeats` are cycled through, if there are any.
template <class Tier>
const Tier& AtOrRepeated(const std::vector<Tier>& tiers, const std::vector<Tier>& repeats, int index) {
    if (index < std::ssize(tiers) || repeats.empty()) return At(tiers, index);
    return repeats[(static_cast<size_t>(index) - tiers.size()) % repeats.size()];
}

}  // namespace vantrel::UpgradeTiers
