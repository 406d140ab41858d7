#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;

/// An authoring aid: shows a box collider as a blue box while its own object is selected.
class BoxColliderGizmoDrawer : public Component {
public:
    Handle<BoxCollider> boxCollider;

private:
    void OnDrawAids(bool selected) override;
};

}  // namespace vantrel
