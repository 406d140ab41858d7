#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "content/sounds/Signal.h"

namespace vantrel::Synth {
namespace {

float Lufs(std::span<const float> loop) {
    return 20 * std::log10(LoopLoudness(loop)) - 0.691f;
}

/// A loop of a sine of `frequency`, at full scale for the first `sounding` of its seconds and silent after.
std::vector<float> Sine(float frequency, float seconds, float sounding) {
    std::vector<float> loop(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < static_cast<size_t>(sounding * kSampleRate); ++i) {
        loop[i] = std::sin(2 * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / kSampleRate);
    }
    return loop;
}

TEST(Signal, LoopLoudnessWeighsLikeTheEarAndLeavesOutTheSilences) {
    struct Case {
        float frequency;
        float sounding;  ///< of 4 s
        float lufs;
    };
    // A full-scale sine at 1 kHz reads -3.01 LUFS, and the weighting lifts the treble by 4 dB. Sounding for 1.5 s of 4,
    // the silence is left out but for the blocks of 0.4 s that hold some of the sine: without the gate, -7.27.
    for (const Case& c : {Case{1000, 4, -3.01f}, Case{1000, 1.5f, -3.80f}, Case{8000, 4, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz sounding " << c.sounding << " s");
        EXPECT_NEAR(Lufs(Sine(c.frequency, 4, c.sounding)), c.lufs, 0.1f);
    }
    EXPECT_LT(Lufs(Sine(20, 4, 4)), -15) << "what is too low to hear barely counts";
}

}  // namespace
}  // namespace vantrel::Synth
