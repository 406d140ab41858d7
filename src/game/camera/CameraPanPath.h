#pragma once

#include "engine/math/Easing.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// One segment of a level's intro camera flight.
class CameraPanPath : public Component {
public:
    Ease easingFunction = Ease::InQuad;
    Handle<Transform> startTransform;
    Handle<Transform> endTransform;  ///< the last segment ends on the shop's pose instead
    bool drawGizmos = true;

private:
    void OnDrawAids(bool selected) override;
};

}  // namespace vantrel
