#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Camera;

/// Holds a camera behind the rig that aims it. A window wider than a portrait one shows the same height of view with
/// much more at the sides, so that the subject would be a sliver of it: there the lens comes closer, by the aspect.
class LensFit : public Component {
public:
    Handle<Camera> camera;          ///< below this object; its aspect decides
    float portraitSetback = 4;      ///< behind the rig, m
    float landscapeSetback = 0.5f;  ///< m
    float portraitAspect = 0.75f;   ///< width over height, up to which the lens keeps the portrait setback
    float landscapeAspect = 16.0f / 9;

    /// How far behind the rig the lens stands for a window of this aspect, m.
    float SetbackFor(float aspect) const;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnLateFrame() override;
};

}  // namespace vantrel
