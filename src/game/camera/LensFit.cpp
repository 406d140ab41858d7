#include "game/camera/LensFit.h"

#include "engine/gfx/Camera.h"

namespace vantrel {

float LensFit::SetbackFor(float aspect) const {
    return Lerp(portraitSetback, landscapeSetback, InverseLerp(portraitAspect, landscapeAspect, aspect));
}

void LensFit::OnLateFrame() {
    if (camera) transform().SetLocalPosition(kBack * SetbackFor(camera->Aspect()));
}

}  // namespace vantrel
