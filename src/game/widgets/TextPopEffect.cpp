/*
 * Rebuilds the text's vertices in each frame once started, then scales and lifts every letter's
 * quad according to its own age.
 */
#include "game/widgets/TextPopEffect.h"

#include "engine/ui/Text.h"

namespace vantrel {

void TextPopEffect::StartTransition() {
    show = true;
    transitionStartTime = Time::Now();
    OnFrame();
}

void TextPopEffect::OnFrame() {
    if (!show) return;
    const std::span<UIVertex> vertices = GetComponent<Text>()->RebuildVertices();
    for (size_t letter = 0; letter < vertices.size() / 4; ++letter) {
        const std::span<UIVertex> corners = vertices.subspan(letter * 4, 4);
        // With a delay of 0.05 s, the letter at index 4 starts 0.2 s after the first.
        const float age = Time::Now() - (transitionStartTime + letterDelay * static_cast<float>(letter));
        const float grow = GrowFactor(age);
        const Vec3 lift = kUp * Lift(age);
        // Corners 0 and 2 are opposite, so their midpoint is the quad's centre.
        const Vec3 center = (corners[0].position + corners[2].position) * 0.5f;
        for (UIVertex& corner : corners) corner.position = center + grow * (corner.position - center) + lift;
    }
}

float TextPopEffect::GrowFactor(float age) const {
    // Letters still waiting collapse to a point.
    if (age < 0) return 0;
    const float phase = scaleFrequency * age;
    // A damped oscillation that leaves 0 at no speed and settles at 1. With damping 6 and
    // frequency 12 it peaks at about 1.21 after 0.26 s.
    return 1 - std::exp(-scaleDamping * age) * (std::cos(phase) + scaleDamping / scaleFrequency * std::sin(phase));
}

float TextPopEffect::Lift(float age) const {
    return jumpHeight * std::sin(age * bounceFrequency) * std::exp(-bounceDamping * age);
}

}  // namespace vantrel
