#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class GameCamera;

/// Holds a camera behind the rig that aims it. A window wider than a portrait one shows the same height of view with
/// much more at the sides, so that the subject would be a sliver of it: there the lens comes closer to the subject, by
/// a share of its distance that follows the aspect.
class LensFit : public Component {
public:
    Handle<Camera> camera;  ///< below this object; its aspect decides
    Handle<GameCamera> rig;
    float setback = 4;             ///< behind the rig in a portrait window, m
    float landscapeShare = 0.74f;  ///< of the portrait distance from the subject, in a landscape window
    float portraitAspect = 0.75f;  ///< width over height, up to which the lens keeps its setback
    float landscapeAspect = 16.0f / 9;

    /// How far behind the rig the lens stands, m, for a window of this aspect and a rig this far from its subject.
    float SetbackFor(float aspect, float rigDistance) const;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnLateFrame() override;
};

}  // namespace vantrel
