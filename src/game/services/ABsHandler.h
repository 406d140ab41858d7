/// The experiment flags, each drawn once per installation and kept in the preferences.
#pragma once

#include <string>

namespace vantrel {

class AB {
public:
    /// Draws the flag, unless the preferences hold a value under `key` already. Of those, only 1 means on.
    AB(std::string key, int dim, float probability);

    /// Reports the key, after "NO_" when the flag is off, as the value of its analytics dimension.
    void Setup() const;

    const std::string key;
    const bool on;
    const int dim;  ///< 0 and 1 are the analytics dimensions 01 and 02; anything else is 03
};

/// The first use of any flag makes them all. To force one, store 1 or 0 under its key before that.
class ABsHandler {
public:
    static const AB& ads60();
    static const AB& permanentJoystick();
    static const AB& upgradeFX();
    static const AB& damageSpanners();
    static const AB& speedUpEnding();
    static const AB& delayCoinReward();
    static const AB& gemShop();
    static const AB& rockets();
    static const AB& persistentFlagpole();
    static const AB& fifthPipUpgrade();
    static const AB& androidHaptics();

    /// Reports every flag, in the order above. Flags that share a dimension overwrite each other.
    static void Setup();
};

}  // namespace vantrel
