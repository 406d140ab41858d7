#include "content/sounds/Recipes.h"

namespace vantrel::Synth {

std::vector<float> Recipe::Render() const {
    constexpr float kCeiling = 0.85f;
    constexpr float kLowestHeard = 25;  ///< Hz; anything lower only uses up headroom

    Signal signal = loops ? compose() : compose().HighPassed(kLowestHeard).Trimmed();
    return std::move(signal)
        .Levelled(loudness / loudestVolume, kCeiling / loudestVolume, heardWhole ? LoopLoudness : Loudness)
        .Samples();
}

}  // namespace vantrel::Synth
