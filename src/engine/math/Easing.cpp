/*
 * Maps progress to eased progress through a table of functions indexed by the enum. The table must
 * keep the order of `Ease`, or eases silently swap.
 */
#include "engine/math/Easing.h"

#include <array>

#include <glm/gtx/easing.hpp>

#include "engine/math/Math.h"

namespace vantrel {
namespace {

/// Rises quickly and settles in a few shrinking swings.
float Spring(const float& t) {
    // Starts at 0 and ends at 1. The cosine first changes sign at t = sqrt(1/7), about 0.38, where
    // the value passes 1 and overshoots.
    return 1 - Square(1 - t) * std::cos(3.5f * kPi * t * t) * (1 - t * 0.5f);
}

float BounceInOut(const float& t) {
    // Each half runs a full bounce at half height: 0.25 gives half of bounceEaseIn(0.5).
    return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
}

/// In the order of `Ease`.
constexpr std::array<float (*)(const float&), 32> kEquations = {
    glm::quadraticEaseIn,
    glm::quadraticEaseOut,
    glm::quadraticEaseInOut,
    glm::cubicEaseIn,
    glm::cubicEaseOut,
    glm::cubicEaseInOut,
    glm::quarticEaseIn,
    glm::quarticEaseOut,
    glm::quarticEaseInOut,
    glm::quinticEaseIn,
    glm::quinticEaseOut,
    glm::quinticEaseInOut,
    glm::sineEaseIn,
    glm::sineEaseOut,
    glm::sineEaseInOut,
    glm::exponentialEaseIn,
    glm::exponentialEaseOut,
    glm::exponentialEaseInOut,
    glm::circularEaseIn,
    glm::circularEaseOut,
    glm::circularEaseInOut,
    glm::linearInterpolation,
    Spring,
    glm::bounceEaseIn,
    glm::bounceEaseOut,
    BounceInOut,
    glm::backEaseIn,
    glm::backEaseOut,
    glm::backEaseInOut,
    glm::elasticEaseIn,
    glm::elasticEaseOut,
    glm::elasticEaseInOut,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0. The ends are exact, and the equations see
    // only values strictly between 0 and 1.
    if (!(t > 0)) return 0;
    return t >= 1 ? 1 : kEquations.at(static_cast<size_t>(ease))(t);
}

}  // namespace vantrel
