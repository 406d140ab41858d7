#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vantrel {

/// The touch surface of the aiming screen. A touch that begins on the car pulls the level's slingshot.
class AimInputPanel : public Component, public PointerHandler {
public:
    /// Where the main camera's ray through a screen point meets the plane that the slingshot stands on.
    static std::optional<Vec3> GetPos(const Vec2& touchPos);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void OnDisable() override;

    bool recievingInput = false;
};

}  // namespace vantrel
