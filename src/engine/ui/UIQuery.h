/// Questions about what the interface shows and what a touch would reach. None of them changes anything.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace vantrel {

class Camera;
class Graphic;
class SceneObject;

struct UIHit {
    Handle<Graphic> graphic;       ///< the topmost one that catches the touch, if any
    Handle<SceneObject> receiver;  ///< the object whose pointer handlers would be told, if any
    Handle<Camera> camera;         ///< that of the graphic's canvas
};

struct PressableControl {
    Handle<SceneObject> object;
    Vec2 screenPoint;  ///< a touch here presses it: its centre, unless that is covered
};

namespace UIQuery {

UIHit HitTest(Vec2 screenPoint);

/// Every control that can be pressed right now, in drawing order.
std::vector<PressableControl> PressableControls();

/// The labels of the screen-space canvases that are on screen and not transparent, without tags, in drawing order.
std::vector<std::string> VisibleTexts();

}  // namespace UIQuery
}  // namespace vantrel
