/*
 * Converts colours from sRGB to linear light and packs float channels into bytes.
 */
#include "engine/math/Color.h"

namespace vantrel {
namespace {

// The curve is linear near black and a power above: 0.5 becomes about 0.214.
float Decode(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

uint8_t ToByte(float channel) {
    // Clamping first keeps the cast within a byte: 1.2 gives 255.
    return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace

Color Color::ToLinear() const {
    return {Decode(r), Decode(g), Decode(b), a};
}

Color32::Color32(const Color& color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

}  // namespace vantrel
