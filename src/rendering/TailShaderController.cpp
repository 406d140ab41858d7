/*
 * Copies the poses of up to eight chain links into fixed buffers and sets them on the target
 * renderer's property block at every late frame. The buffers outlive each call, which is how a
 * link that has gone keeps its place in the chain.
 */
#include "rendering/TailShaderController.h"

#include "engine/gfx/MeshRenderer.h"

namespace vantrel {
namespace {

const PropertyId kPositions("_Positions");
const PropertyId kRotations("_Rotations");
const PropertyId kResolution("_Resolution");
const PropertyId kChainLength("_ChainLength");

}  // namespace

void TailShaderController::OnEnable() {
    if (!targetRenderer) targetRenderer = GetComponent<MeshRenderer>();
}

void TailShaderController::UpdateShaderProperties() {
    const size_t length = std::min(tailChain.size(), kMaxChainLength);
    // An empty chain returns before anything is set, so the renderer keeps the values it was last
    // given.
    if (!targetRenderer || length == 0) return;
    for (size_t i = 0; i < length; ++i) {
        if (!tailChain[i]) continue;
        const Quat rotation = tailChain[i]->Rotation();
        positionBuffer[i] = Vec4(tailChain[i]->Position(), 0);
        rotationBuffer[i] = Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
    }
    PropertyBlock& properties = targetRenderer->properties;
    // Whole buffers go out whatever the length; with five links, entries 5 to 7 are leftovers that
    // "_ChainLength" excludes.
    properties.SetVectorArray(kPositions, positionBuffer);
    properties.SetVectorArray(kRotations, rotationBuffer);
    properties.SetFloat(kResolution, resolution);
    properties.SetInt(kChainLength, static_cast<int>(length));
}

}  // namespace vantrel
