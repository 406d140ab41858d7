/*
 * Feeds pointer events to a FlightInputPanel and checks the steering it reports, for a joystick
 * that floats to the touch and for one with a fixed place. Build makes a game manager, a canvas
 * and a fully wired panel, and lets a test spoil the wiring before the panel starts. A touch
 * counts if it begins in the Flight state, so a test sets that state before the touch that is
 * meant to steer. DragBy then moves the finger, and the panel or a CarInput reading it is compared
 * with worked values.
 */
#include "engine/gfx/Material.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/car/CarInput.h"
#include "game/run/GameManager.h"
#include "game/screens/FlightInputPanel.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FlightInputPanelTest : public EngineTest {
protected:
    // In screen pixels, as pointer events are, whereas DragBy takes canvas units.
    static constexpr Vec2 kTouch{100, 200};

    /// On a canvas of two pixels a unit.
    void Build(const std::function<void(FlightInputPanel&)>& spoil = [](FlightInputPanel&) {}) {
        // Disabled before it can start, which leaves the game state to the tests.
        game = Spawn<GameManager>("Game", [](GameManager& manager) { manager.SetEnabled(false); });
        const Handle<RectTransform> root = RectTransform::CreateObject("Panel");
        root->object().AddComponent<Canvas>([](Canvas& canvas) { canvas.referenceResolution = {270, 480}; });
        panel = root->object().AddComponent<FlightInputPanel>([&](FlightInputPanel& input) {
            input.joystickParent = RectTransform::CreateObject("Floating", root);
            input.joystickHandle = RectTransform::CreateObject("Knob", input.joystickParent);
            input.permanentJoystickParent = RectTransform::CreateObject("Permanent", root);
            input.permanentJoystickParent->Place({0.5f, 0}, {0, 90}, {100, 100});
            input.permanentJoystickHandle = RectTransform::CreateObject("Knob", input.permanentJoystickParent);
            input.permanentJoystickMaxDelta = 40;
            input.joystickBackgroundGraphic = input.permanentJoystickParent->object().AddComponent<Image>();
            input.joystickBackgroundGraphic->material = Material::Default();
            // Comes last, so that a test can undo any of the references set above.
            spoil(input);
        });
    }

    // The offset counts from kTouch, not from the previous drag: DragBy({20, 0}) puts the finger
    // at pixel (140, 200) whatever came before.
    void DragBy(Vec2 canvasUnits) { panel->OnDrag({.position = kTouch + 2.0f * canvasUnits}); }

    Handle<GameManager> game;
    Handle<FlightInputPanel> panel;
};

TEST_F(FlightInputPanelTest, SteersOnlyWithATouchThatBeganInFlight) {
    Build();
    // This touch precedes the flight, so the drag that follows the state change must neither steer
    // nor bring up the joystick.
    panel->OnPointerDown({.position = kTouch});
    game->SetGameState(GameState::Flight);
    DragBy({20, 0});
    EXPECT_FALSE(panel->IsReceivingInput() || panel->joystickParent->object().IsActiveSelf());

    panel->OnPointerDown({.position = kTouch});
    EXPECT_THAT(Vec2(panel->joystickParent->Position()), IsNear(kTouch, 0.01f));
    DragBy({20, 0});
    // Full input lies 50 units from the touch, so 20 units give 0.4. The knob still follows the
    // finger one to one.
    EXPECT_THAT(panel->GetNormalizedInput(), IsNear(Vec2(0.4f, 0), 1e-4f));
    EXPECT_THAT(panel->joystickHandle->AnchoredPosition(), IsNear(Vec2(20, 0), 1e-3f));
    DragBy({-48, 64});
    // The drag is 80 units long and passes both limits. Input is cut to length 1, which is (-48,
    // 64) / 80, and the knob to 25 units in the same direction.
    EXPECT_THAT(panel->GetNormalizedInput(), IsNear(Vec2(-0.6f, 0.8f), 1e-4f));
    EXPECT_THAT(panel->joystickHandle->AnchoredPosition(), IsNear(Vec2(-15, 20), 1e-3f));

    panel->object().SetActive(false);
    EXPECT_EQ(panel->GetNormalizedInput(), Vec2(0)) << "a hidden panel never hears of the release";
}

TEST_F(FlightInputPanelTest, TheCarsInputEasesTowardsTheJoystickAndReturnsSteadilyToCentre) {
    Build();
    game->SetGameState(GameState::Flight);
    // Listing one panel twice shows the summing: the drag below gives (0.8, -0.2), doubled (1.6,
    // -0.4), and the clamp leaves (1, -0.4).
    const auto input = Spawn<CarInput>("Car", [&](CarInput& reader) { reader.touchJoysticks = {panel, panel}; });
    panel->OnPointerDown({.position = kTouch});
    DragBy({40, -10});
    StepSeconds(0.25);
    EXPECT_TRUE(input->IsTouched());
    EXPECT_NEAR(input->horizontal, 0.26f, 0.03f);
    StepSeconds(3);
    EXPECT_THAT(Vec2(input->horizontal, input->vertical), IsNear(Vec2(1, -0.4f), 0.01f)) << "summed, then clamped";

    panel->OnPointerUp({});
    Step(6);
    EXPECT_FALSE(input->IsTouched());
    // In six frames the horizontal input loses 0.5. The vertical one had just 0.4 to lose and has
    // to stop at 0 instead of overshooting.
    EXPECT_THAT(Vec2(input->horizontal, input->vertical), IsNear(Vec2(0.5f, 0), 0.01f));
}

TEST_F(FlightInputPanelTest, ThePermanentJoystickGlowsTowardsThePushAndReturnsToItsPlace) {
    // Stored before Build, so that the choice is there when the panel starts.
    Preferences::SetInt("PERMANENT_JOYSTICK", 1);
    Build();
    game->SetGameState(GameState::Flight);
    const Material& material = *panel->joystickBackgroundGraphic->material;
    // The panel needs a material of its own, since a glow written to the shared default would show
    // on other images too.
    EXPECT_NE(&material, Material::Default().Get());

    panel->OnPointerDown({.position = kTouch});
    DragBy({-20, 0});
    // Full input is at permanentJoystickMaxDelta here, so 20 of 40 units give 0.5. The glow sits
    // 0.35 from the middle, on the side of the push.
    EXPECT_THAT(panel->GetNormalizedInput(), IsNear(Vec2(-0.5f, 0), 1e-4f));
    EXPECT_THAT(material.GetVector("_GlowCenter"), IsNear(Vec4(0.15f, 0.5f, 0, 0), 1e-4f));

    panel->OnPointerUp({});
    // At rest the glow is 0.35 above the middle, not in the middle itself.
    EXPECT_THAT(material.GetVector("_GlowCenter"), IsNear(Vec4(0.5f, 0.85f, 0, 0), 1e-4f));
    EXPECT_EQ(panel->permanentJoystickParent->AnchoredPosition(), Vec2(0, 90));
    EXPECT_TRUE(panel->permanentJoystickParent->object().IsActiveSelf());
    EXPECT_FALSE(panel->joystickParent->object().IsActiveSelf());
}

TEST_F(FlightInputPanelTest, HalfAPermanentJoystickFallsBackToTheFloatingOne) {
    Preferences::SetInt("PERMANENT_JOYSTICK", 1);
    // The parent stays assigned, so this is the half-wired case: reported, but not fatal, because
    // the floating joystick is complete.
    Build([](FlightInputPanel& input) { input.permanentJoystickHandle = nullptr; });
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Assign both permanentJoystickParent")));
    EXPECT_TRUE(panel->IsEnabled() && panel->joystickParent->object().IsActiveSelf());
}

TEST_F(FlightInputPanelTest, APanelWithoutAJoystickDisablesItself) {
    Build([](FlightInputPanel& input) { input.joystickHandle = nullptr; });
    EXPECT_THAT(TakeProblems(), ElementsAre("Assign joystickParent and joystickHandle in inspector."));
    EXPECT_FALSE(panel->IsEnabled());
}

}  // namespace
}  // namespace vantrel
