/*
 * Slides the camera along the rig's back axis in each late frame, to suit the window's aspect.
 */
#include "game/camera/LensFit.h"

#include "engine/gfx/Camera.h"
#include "game/camera/GameCamera.h"

namespace vantrel {

float LensFit::SetbackFor(float aspect, float rigDistance) const {
    const float share = Lerp(1, landscapeShare, InverseLerp(portraitAspect, landscapeAspect, aspect));
    // Setback 4, rig distance 6 and share 0.74 give 10 * 0.74 - 6 = 1.4 m.
    return (setback + rigDistance) * share - rigDistance;
}

void LensFit::OnLateFrame() {
    if (camera && rig) transform().SetLocalPosition(kBack * SetbackFor(camera->Aspect(), rig->Distance()));
}

}  // namespace vantrel
