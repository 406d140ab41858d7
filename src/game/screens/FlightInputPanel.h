#pragma once

#include "engine/core/Owned.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vantrel {

class Graphic;
class Material;
class RectTransform;

/// A touch joystick that steers the car in flight. It comes to wherever the finger goes down; the floating one is seen
/// only then, the permanent one of the experiment all the time.
class FlightInputPanel : public Component, public PointerHandler {
public:
    Handle<RectTransform> joystickParent;           ///< the floating joystick's base
    Handle<RectTransform> joystickHandle;           ///< and its knob
    Handle<RectTransform> permanentJoystickParent;  ///< optional
    Handle<RectTransform> permanentJoystickHandle;  ///< optional
    float maxJoystickDelta = 50;                    ///< full deflection, canvas units
    float permanentJoystickMaxDelta = 50;           ///< canvas units
    Handle<Graphic> joystickBackgroundGraphic;      ///< optional; its material has a "_GlowCenter"
    float glowOrbitRadius = 0.35f;                  ///< texture units

    bool IsReceivingInput() const { return receivingInput; }
    /// The deflection, at most 1 long.
    Vec2 GetNormalizedInput() const;

    void SetJoystickVisibility(bool visible);
    /// Moves the glow round to the side of the deflection; to the top when there is none.
    void UpdateGlowCenter(Vec2 deflection);
    /// Switches the panel off.
    void OnAutoFinishButtonPressed();

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void OnWake() override;
    void OnDisable() override;

    void ChooseJoystick();
    /// Why the panel cannot work, or nothing.
    const char* SetUpJoystick();
    void CopyBackgroundMaterial();
    void Deflect(Vec2 offset);

    bool receivingInput = false;
    bool usePermanentJoystick = false;
    Handle<RectTransform> activeJoystickParent;
    Handle<RectTransform> activeJoystickHandle;
    float activeMaxJoystickDelta = 0;
    Handle<RectTransform> parentRect;  ///< the plane of the touches
    Handle<Camera> canvasCamera;
    Owned<Material> backgroundMaterialInstance;
    Vec2 defaultJoystickAnchoredPosition;
    Vec2 pressLocalPos;  ///< in `parentRect`
    Vec2 inputDelta;     ///< canvas units
};

}  // namespace vantrel
