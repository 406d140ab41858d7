#pragma once

#include "rendering/shadows/ShadowCaster.h"

namespace vantrel {

/// Has a moving object drawn into the dynamic shadow map: its own renderer, or with `includeChildren` its whole
/// subtree, of which the parts that are active in a frame cast.
class DynamicShadowCaster : public ShadowCaster<DynamicShadowCaster, true> {
public:
    /// Has the map collect the renderers and their materials anew.
    void RefreshRegistration() {
        if (!IsActiveAndEnabled()) return;
        OnDisabledAny.Raise(*this);
        OnEnabledAny.Raise(*this);
    }
};

}  // namespace vantrel
