#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "content/sounds/Recipes.h"

namespace vantrel::Synth {
namespace {

/// How sharply the wave bends at a sample, reading round the end. A click is a bend far beyond its neighbours'.
float Bend(const std::vector<float>& samples, size_t index) {
    const auto at = [&](size_t i) { return samples[i % samples.size()]; };
    return std::abs(at(index + samples.size() - 1) - 2 * at(index) + at(index + 1));
}

void ExpectNoSeam(const std::vector<float>& loop) {
    constexpr size_t kNeighbours = 300;
    float usual = 0;
    for (size_t i = 2; i < kNeighbours; ++i) usual = std::max({usual, Bend(loop, i), Bend(loop, loop.size() - i)});
    EXPECT_LE(std::max(Bend(loop, 0), Bend(loop, loop.size() - 1)), 1.5f * usual);
}

TEST(Recipes, EveryClipIsAudibleCleanAndLeavesRoomForItsLoudestUse) {
    for (const auto group : {InterfaceRecipes(), CelebrationRecipes(), VehicleRecipes(), AmbienceRecipes()}) {
        for (const Recipe& recipe : group) {
            SCOPED_TRACE(recipe.name);
            const std::vector<float> samples = recipe.Render();
            ASSERT_GT(samples.size(), kSampleRate / 20U);
            EXPECT_LT(std::abs(std::reduce(samples.begin(), samples.end())) / static_cast<float>(samples.size()),
                      0.003f);
            EXPECT_LT(Peak(samples) * recipe.loudestVolume, 0.9f);
            const float loudness = recipe.heardWhole ? LoopLoudness(samples) : Loudness(samples);
            EXPECT_GT(loudness * recipe.loudestVolume, 0.95f * recipe.loudness) << "its peak holds it below";
            if (recipe.loops) {
                ExpectNoSeam(samples);
            } else {
                EXPECT_EQ(samples.front(), 0);
                EXPECT_EQ(samples.back(), 0);
            }
        }
    }
}

/// The level of each 25 ms, in dB.
std::vector<float> Levels(const std::vector<float>& samples) {
    constexpr size_t kWindow = kSampleRate / 40;
    std::vector<float> levels;
    for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        const auto window = std::span(samples).subspan(start, kWindow);
        const float energy = std::transform_reduce(window.begin(), window.end(), 0.0f, std::plus{},
                                                   [](float sample) { return sample * sample; });
        levels.push_back(10 * std::log10(energy / kWindow + 1e-12f));
    }
    return levels;
}

// A held sound that stops dead sounds cut off: from its loudest until it is 30 dB down, it may fall by no more than
// 12 dB in any 75 ms.
TEST(Recipes, TheChargesRingOutInsteadOfStopping) {
    for (const std::string_view name : {"power up", "power up shorter"}) {
        SCOPED_TRACE(name);
        const std::vector<float> levels =
            Levels(std::ranges::find(CelebrationRecipes(), name, &Recipe::name)->Render());
        const auto loudest = std::ranges::max_element(levels);
        float steepest = 0;
        for (auto level = loudest; level + 3 < levels.end() && *level > *loudest - 30; ++level) {
            steepest = std::max(steepest, *level - level[3]);
        }
        EXPECT_LT(steepest, 12);
    }
}

// An ambience plays under the whole of a run, so it is its whole loop that has to match the others.
TEST(Recipes, TheAmbiencesAreEquallyLoudOverTheirWholeLoops) {
    std::vector<float> lufs;
    for (const Recipe& recipe : AmbienceRecipes()) {
        lufs.push_back(20 * std::log10(LoopLoudness(recipe.Render())) - 0.691f);
    }
    EXPECT_LT(std::ranges::max(lufs) - std::ranges::min(lufs), 0.5f) << testing::PrintToString(lufs);
}

}  // namespace
}  // namespace vantrel::Synth
