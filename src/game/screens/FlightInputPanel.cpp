/*
 * Turns touches into a steering deflection. OnWake picks one of two joysticks, and from then on
 * the handlers work through the active base, knob and range it stored; if setup fails, the
 * component disables itself. A press during flight brings the base under the finger, drags are
 * measured from that press point, and lifting sends the base home with no deflection.
 * `receivingInput` ties these steps together: drags and lifts without an accepted press change
 * nothing.
 */
#include "game/screens/FlightInputPanel.h"

#include "engine/gfx/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/run/GameManager.h"
#include "game/services/ABsHandler.h"
#include "game/widgets/ElasticScale.h"

namespace vantrel {
namespace {

/// A squared deflection up to this has no direction.
constexpr float kMinGlowDeflection = 0.001f;

// Does nothing for an unset knob or one without an ElasticScale, since the permanent knob is
// optional.
void PopKnob(const Handle<RectTransform>& knob) {
    if (!knob) return;
    if (const Handle<ElasticScale> spring = knob->object().GetComponent<ElasticScale>()) spring->Pop();
}

}  // namespace

void FlightInputPanel::OnWake() {
    if (const char* problem = SetUpJoystick()) {
        Log::Write(Log::Severity::Error, problem);
        SetEnabled(false);
        return;
    }
    SetJoystickVisibility(usePermanentJoystick);
    if (joystickBackgroundGraphic && joystickBackgroundGraphic->material) CopyBackgroundMaterial();
}

// ChooseJoystick has to come first, because the canvas, the parent rect and the resting position
// are all read from the active base.
const char* FlightInputPanel::SetUpJoystick() {
    if (!joystickParent || !joystickHandle) return "Assign joystickParent and joystickHandle in inspector.";
    ChooseJoystick();

    const Handle<Canvas> canvas = Canvas::Enclosing(*activeJoystickParent);
    if (!canvas) return "Joystick must be placed under a Canvas.";
    canvasCamera = canvas->EventCamera();

    parentRect = activeJoystickParent->Parent().As<RectTransform>();
    if (!parentRect) return "JoystickParent must have a RectTransform parent.";
    defaultJoystickAnchoredPosition = activeJoystickParent->AnchoredPosition();
    return nullptr;
}

// The flag stays on even if the permanent pair is incomplete. The floating joystick then stands
// in, but remains visible between touches.
void FlightInputPanel::ChooseJoystick() {
    usePermanentJoystick = ABsHandler::permanentJoystick().on;
    const bool available = permanentJoystickParent && permanentJoystickHandle;
    if (!available && (permanentJoystickParent || permanentJoystickHandle)) {
        Log::Warning(
            "Assign both permanentJoystickParent and permanentJoystickHandle to use the permanent joystick visual.");
    }
    const bool permanent = available && usePermanentJoystick;
    activeJoystickParent = permanent ? permanentJoystickParent : joystickParent;
    activeJoystickHandle = permanent ? permanentJoystickHandle : joystickHandle;
    activeMaxJoystickDelta = permanent ? permanentJoystickMaxDelta : maxJoystickDelta;
}

// The glow is written to a copy, so other graphics that share the material keep their own centre.
void FlightInputPanel::CopyBackgroundMaterial() {
    backgroundMaterialInstance = CreateOwned<Material>(*joystickBackgroundGraphic->material);
    joystickBackgroundGraphic->material = backgroundMaterialInstance;
    UpdateGlowCenter({});
}

// The finger that is down when the flight ends is lifted where the panel no longer hears of it.
void FlightInputPanel::OnDisable() {
    receivingInput = false;
    inputDelta = {};
}

// A range of zero gives no input instead of a division by zero. With a range of 50, a delta of
// (30, 40) becomes (0.6, 0.8).
Vec2 FlightInputPanel::GetNormalizedInput() const {
    return activeMaxJoystickDelta > 0 ? inputDelta / activeMaxJoystickDelta : Vec2(0);
}

// Visits both bases, so the one not in use is hidden whichever value is passed.
void FlightInputPanel::SetJoystickVisibility(bool visible) {
    for (const Handle<RectTransform>& base : {joystickParent, permanentJoystickParent}) {
        if (base) base->object().SetActive(visible && base == activeJoystickParent);
    }
}

void FlightInputPanel::UpdateGlowCenter(Vec2 deflection) {
    if (!backgroundMaterialInstance) return;
    // A near-zero vector cannot be normalised, hence the fallback. With a radius of 0.35, a
    // deflection of (3, 4) has the direction (0.6, 0.8) and puts the centre at (0.71, 0.78).
    const Vec2 direction = LengthSquared(deflection) > kMinGlowDeflection ? Normalized(deflection) : Vec2(0, 1);
    backgroundMaterialInstance->SetVector("_GlowCenter", Vec4(0.5f + direction * glowOrbitRadius, 0, 0));
}

void FlightInputPanel::OnAutoFinishButtonPressed() {
    object().SetActive(false);
}

void FlightInputPanel::OnPointerDown(const PointerEventData& event) {
    if (GameManager::Instance()->gameState() != GameState::Flight) return;
    const std::optional<Vec2> touch = parentRect->ScreenPointToLocal(event.position, canvasCamera);
    if (!touch) return;
    receivingInput = true;
    pressLocalPos = *touch;
    SetJoystickVisibility(true);
    // The touch is in the parent's local space, so the base is placed by local position; its
    // resting place was stored as an anchored position and is restored as one.
    activeJoystickParent->SetLocalPosition(Vec3(pressLocalPos, 0));
    Deflect({});
    PopKnob(permanentJoystickHandle);
}

void FlightInputPanel::OnDrag(const PointerEventData& event) {
    if (!receivingInput) return;
    if (const std::optional<Vec2> touch = parentRect->ScreenPointToLocal(event.position, canvasCamera)) {
        Deflect(*touch - pressLocalPos);
    }
}

void FlightInputPanel::OnPointerUp(const PointerEventData& /*event*/) {
    // Clears the flag and tests its old value in one step, so a lift after OnDisable has no
    // effect.
    if (!std::exchange(receivingInput, false)) return;
    activeJoystickParent->SetAnchoredPosition(defaultJoystickAnchoredPosition);
    SetJoystickVisibility(usePermanentJoystick);
    Deflect({});
    PopKnob(permanentJoystickHandle);
}

// The input may use the full range, but the knob travels only half of it. With a range of 50, an
// offset 100 long gives an input of 50 and a knob shift of 25, while an offset of 20 moves both by
// 20.
void FlightInputPanel::Deflect(Vec2 offset) {
    inputDelta = ClampLength(offset, activeMaxJoystickDelta);
    activeJoystickHandle->SetAnchoredPosition(ClampLength(offset, activeMaxJoystickDelta / 2));
    UpdateGlowCenter(inputDelta);
}

}  // namespace vantrel
