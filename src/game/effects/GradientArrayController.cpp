/*
 * Sends the bands, distances and blend width to global shader values, each frame and after an
 * edit.
 */
#include "game/effects/GradientArrayController.h"

#include <array>

#include "engine/gfx/PropertyBlock.h"

namespace vantrel {

void GradientArrayController::Publish() const {
    std::array<Vec4, 4> bands;
    // A list of another length is not sent, so the shaders keep the values they had.
    if (colors.size() == bands.size()) {
        std::ranges::transform(colors, bands.begin(), &Color::Rgba);
        ShaderGlobals().SetVectorArray("_MainColor1Arr", bands);
    }
    if (distances.size() == bands.size() - 1) ShaderGlobals().SetFloatArray("_DistArr", distances);
    ShaderGlobals().SetFloat("_Transition", transitionWidth);
}

}  // namespace vantrel
