#pragma once

#include <span>
#include <string_view>

#include "content/sounds/Signal.h"

namespace vantrel::Synth {

/// How one named clip is made.
struct Recipe {
    /// The samples at their final level, without a click at either end or a seam between them.
    std::vector<float> Render() const;

    std::string_view name;
    Signal (*compose)();
    float loudness;           ///< as heard at `loudestVolume`, by Loudness, or LoopLoudness when `heardWhole`
    float loudestVolume = 1;  ///< the highest volume that the game plays it at, which must not clip
    bool loops = false;
    bool heardWhole = false;  ///< a loop that plays on under everything, so its whole length is matched
};

std::span<const Recipe> InterfaceRecipes();
std::span<const Recipe> CelebrationRecipes();
std::span<const Recipe> VehicleRecipes();
std::span<const Recipe> AmbienceRecipes();

/// The levels' background loops, which their descriptions name. They are among `AmbienceRecipes`.
namespace Ambiences {
extern const Recipe kMeadow;
extern const Recipe kCanyon;
extern const Recipe kGlacier;
extern const Recipe kCoast;
extern const Recipe kAutumn;
extern const Recipe kStarway;
}  // namespace Ambiences

}  // namespace vantrel::Synth
