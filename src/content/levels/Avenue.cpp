/*
 * Turns the avenue's settings into a list of props, alternating sides and straying at random by
 * the given variety, and adds them to the scene in one go.
 */
#include "content/levels/Avenue.h"

#include "engine/math/Random.h"

namespace vantrel {

void Avenue::operator()(LevelScene& scene) const {
    constexpr float kYawRange = 150;  // degrees, at a variety of 1
    // Seeding from the start makes an avenue come out the same on each run. Avenues whose starts
    // round to the same distance from 0 draw the same numbers.
    RandomStream random(RoundToInt(std::abs(along.x)));
    const auto stray = [&] { return random.Range(-variety, variety); };
    Props avenue;
    // Both ends count: a model that falls exactly on along.y is still placed. Its place can then
    // stray past the end.
    for (int i = 0; along.x + spacing * static_cast<float>(i) <= along.y; ++i) {
        const bool isRight = i % 2 == 1;
        // There must be at least one model, or the modulo divides by zero. The absolute value lets
        // models stray only away from the road: with an offset of 10 and a variety of 0.12, x lies
        // between 10 and 11.2, and the yaw strays by at most 18 degrees.
        avenue.props.push_back({.model = models[static_cast<std::size_t>(i) % models.size()],
                                .z = along.x + spacing * (static_cast<float>(i) + stray()),
                                .x = (isRight ? offset : -offset) * (1 + std::abs(stray())),
                                .yaw = (isRight ? 180.0f : 0.0f) + kYawRange * stray(),
                                .scale = 1 + stray(),
                                .footing = footing});
    }
    avenue(scene);
}

}  // namespace vantrel
