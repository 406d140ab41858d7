/*
 * Lays out the screens of a run: aiming, the slingshot with its hint, and the flight with
 * steering, progress and speedometers. Touches are caught by invisible sheets that carry the input
 * panels, and the visible parts are stored in the fields of the screen components. In the flight
 * screen the sheet is added first, so that the rocket button, added later, lies above it and gets
 * its own touches. Neither of the two speedometers is chosen here.
 */
#include "content/screens/Decorations.h"
#include "content/screens/Layouts.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Material.h"
#include "game/screens/AimInputScreen.h"
#include "game/screens/FlightInputPanel.h"
#include "game/screens/FlightScreen.h"
#include "game/screens/SlingshotScreen.h"
#include "game/slingshot/AimInputPanel.h"
#include "game/widgets/SafeArea.h"

namespace vantrel::Layouts {

using namespace Theme;

namespace {

constexpr float kThumbHeight = 96;  ///< of the speedometer and the permanent joystick, from the bottom

/// Adds an invisible sheet over the whole screen that catches touches.
SceneObject& AddTouchSurface(const Node& parent, std::string name) {
    // No sprite and a clear colour leave nothing to see, yet the image is still a target for
    // touches. The SafeAreaIgnorer lets it reach the screen's edges, beyond the safe area it is
    // added to.
    const Handle<Image> surface = AddImage(parent, std::move(name), nullptr, kWhole, kClear);
    surface->raycastTarget = true;
    surface->object().AddComponent<SafeAreaIgnorer>();
    return surface->object();
}

// The origin is what PullHint moves onto the car, so the chevrons and the hand go along with it.
// The chevrons stand at -68, -92 and -116 and fade from 0.95 to 0.51, all within the hand's
// default reach of 120.
void AddPullHint(const Node& parent) {
    const Node origin = AddBox(parent, "PullHint", {kCentre, {0, 0}, {1, 1}});
    for (int i = 0; i < 3; ++i) {
        AddImage(origin, "Chevron", Sprites::Get(Element::Chevron), {kCentre, {0, -68 - 24 * i}, {54, 31}},
                 kWhite.WithAlpha(0.95f - 0.22f * i));
    }
    const Node hand = NodeOf(AddImage(origin, "Hand", Sprites::Get(Icon::Hand), {kCentre, {0, 0}, {92, 92}}));
    // Puts the fingertip on the origin: in a picture of 92 units it is 32 from the left and 81
    // from the bottom. Another hand picture needs another pivot.
    hand->SetPivot({0.35f, 0.88f});
    origin->object().AddComponent<PullHint>()->hand = hand->object().AddComponent<CanvasGroup>();
}

/// Returns the base and the knob.
std::pair<Node, Node> AddJoystick(const Node& panel, std::string name) {
    const Node base = NodeOf(AddImage(panel, std::move(name), Sprites::Get(Element::JoystickBase),
                                      {kBottom, {0, kThumbHeight}, {128, 128}}));
    // The knob is a child of the base, so moving the base takes it along, and its local position
    // is its deflection from the centre.
    return {base, NodeOf(AddImage(base, "Knob", Sprites::Get(Element::JoystickKnob), {kCentre, {0, 0}, {68, 68}}))};
}

Handle<FlightInputPanel> AddInputPanel(const Node& parent) {
    FlightInputPanel& panel = *AddTouchSurface(parent, "Steering").AddComponent<FlightInputPanel>();
    // Both joysticks are built alike and start in the same place, but only the permanent one gets
    // springs and the glow.
    std::tie(panel.joystickParent, panel.joystickHandle) = AddJoystick(NodeOf(panel), "FloatingJoystick");
    std::tie(panel.permanentJoystickParent, panel.permanentJoystickHandle) =
        AddJoystick(NodeOf(panel), "PermanentJoystick");
    AddSpring(panel.permanentJoystickParent->object());
    AddSpring(panel.permanentJoystickHandle->object());

    // AddJoystick returns nodes, so the base's image has to be fetched from its object. The
    // material is shared under its key, so a change to it shows wherever that key is used.
    panel.joystickBackgroundGraphic = panel.permanentJoystickParent->object().GetComponent<Image>();
    panel.joystickBackgroundGraphic->material =
        Resources::Shared<Material>("Theme/JoystickGlow", [] { return Create<Material>("UI/JoystickGlow"); });
    return &panel;
}

void AddProgress(FlightScreen& screen, const Node& main) {
    // The frame is 4 units larger than the track on every side, 308 against 300 and 22 against 14,
    // and its radius is larger by the same 4, 11 against 7. That keeps the rim even around the
    // corners.
    const Node frame = NodeOf(AddRounded(main, "Progress", {kRightEdge, {-36, 50}, {22, 308}}, 11, kInkColor));
    screen.progressParent =
        NodeOf(AddRounded(frame, "Track", {kCentre, {0, 0}, {14, 300}}, 7, Style(Tone::Night)->topColor));
    screen.progressFillImage = AddRounded(screen.progressParent, "Fill", kWhole, 7, kGoldColor);
    screen.progressFillImage->fillMethod = FillMethod::BottomToTop;
    AddImage(frame, "Finish", Sprites::Get(Icon::Finish), {kTop, {8, 18}, {42, 42}});

    // The icon is a child of the frame and not of the track, but both are centred on the same
    // point, so heights along the track hold for it too.
    screen.progressIcon = NodeOf(AddImage(frame, "Car", Sprites::Get(Icon::Car), {kCentre, {0, 0}, {44, 44}}));
    screen.progressPercentageText = AddLabel(screen.progressIcon, "Percent", "0%", 21, {kLeftEdge, {-36, 1}, {64, 26}});
    // The label travels with the icon, to the left of it. Aligned to the right, it grows away from
    // the car as 0% becomes 100%.
    screen.progressPercentageText->alignment = TextAlignment::Right;
}

Handle<Image> AddRadialFill(const Node& parent, std::string name, Element picture, const Spot& spot, Color color) {
    Handle<Image> image = AddImage(parent, std::move(name), Sprites::Get(picture), spot, color);
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Clockwise;
    return image;
}

/// Returns the dial and its gauge, which runs clockwise from the lower left.
std::pair<Node, Handle<Image>> AddDial(const Node& parent, std::string name, float diameter) {
    const Node dial =
        NodeOf(AddImage(parent, std::move(name), Sprites::Get(Element::Dial), {kCentre, {0, 0}, Vec2(diameter)}));
    const Handle<Image> gauge = AddRadialFill(dial, "Gauge", Element::DialSweep, kWhole, kWhite);
    // The fill starts at the bottom, and the turn of 45 degrees clockwise brings that start to the
    // lower left. The gauge alone is turned, so the dial and its texts stay upright.
    gauge->fillStartAngle = 180;
    gauge->transform().SetLocalEulerAngles({0, 0, -45});
    return {dial, gauge};
}

// Needs speedometerParent, as does AddRocketSpeedometer. Both dials are centred on it, so moving
// the parent moves whichever is shown.
void AddPlainSpeedometer(FlightScreen& screen) {
    const auto [dial, gauge] = AddDial(screen.speedometerParent, "Speedometer", 124);
    screen.defaultSpeedometer = &dial->object();
    screen.defaultSpeedFillImage = gauge;
    screen.defaultSpeedText = AddLabel(dial, "Speed", "0", 36, {kCentre, {0, 0}, {64, 40}});
    AddLabel(dial, "Unit", "km/h", 17, {kCentre, {0, -33}, {50, 20}}, kMistColor);
}

/// The rocket button is the hub of this one's dial.
void AddRocketSpeedometer(FlightScreen& screen) {
    const auto [dial, gauge] = AddDial(screen.speedometerParent, "RocketSpeedometer", 144);
    screen.rocketSpeedometer = &dial->object();
    screen.rocketSpeedFillImage = gauge;

    const Node hub = AddPlate(dial, "Rocket", Tone::Orange, {kCentre, {0, 0}, {86, 88}}, 36);
    screen.rocketButton = MakeButton(hub->object());
    screen.rocketButton->disabledStyle = Style(Tone::Night);
    hub->object().AddComponent<CanvasGroup>();
    // The burn ring is 72 units across and the icon 58, which leaves 7 units all round for the
    // ring to be seen.
    screen.rocketFillImage = AddRadialFill(hub, "Burn", Element::Ring, {kCentre, {0, 5}, {72, 72}}, kGoldColor);
    AddImage(hub, "Icon", Sprites::Get(Icon::Rocket), {kCentre, {0, 6}, {58, 58}});

    const Node readout = NodeOf(AddRounded(dial, "Readout", {kBottom, {0, 4}, {112, 34}}, 14, kInkColor));
    screen.rocketSpeedText = AddLabel(readout, "Speed", "0", 27, {kCentre, {-21, 0}, {52, 30}});
    AddLabel(readout, "Unit", "km/h", 16, {kCentre, {28, -2}, {42, 20}}, kMistColor);
}

}  // namespace

void AddAimInputScreen(const Node& parent) {
    // The whole screen is the target, so a pull can begin anywhere and not just on the car.
    AddTouchSurface(NodeOf(AddScreen<AimInputScreen>(parent)), "Aim").AddComponent<AimInputPanel>();
}

void AddSlingshotScreen(const Node& parent) {
    SlingshotScreen& screen = AddScreen<SlingshotScreen>(parent);
    const Node root = NodeOf(screen);
    AddPullHint(root);
    AddLabel(root, "Hint", "PULL BACK\n<color=#ffdd3c>AND LET GO!</color>", 42, {kBottom, {0, 112}, {380, 90}});
    AddLabel(root, "Tip", "Then drag to steer", 22, {kBottom, {0, 46}, {380, 30}}, kMistColor);
    screen.back = AddButton(root, "Back", Tone::Blue, kCornerButtonSpot, Icon::Back);
}

// The positions are set before the parent is made from them, and the parent before the
// speedometers that hang on it. At 146 from the middle the larger dial, 144 across, begins at 74,
// which is 10 units clear of the permanent joystick's base with its radius of 64.
void AddFlightScreen(const Node& parent) {
    FlightScreen& screen = AddScreen<FlightScreen>(parent);
    const Node root = NodeOf(screen);
    screen.inputPanel = AddInputPanel(root);
    AddProgress(screen, root);

    // Aside, so that the ring drawn under a thumb at the bottom does not circle it.
    screen.defaultSpeedometerPosition = {146, kThumbHeight};
    screen.permanentJoystickSpeedometerPosition = {146, kThumbHeight};
    screen.speedometerParent = AddBox(root, "Speedometers", {kBottom, screen.defaultSpeedometerPosition, {1, 1}});
    AddPlainSpeedometer(screen);
    AddRocketSpeedometer(screen);
}

}  // namespace vantrel::Layouts
