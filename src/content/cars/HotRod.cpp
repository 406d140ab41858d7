// A violet coupé with its engine in the open, which grows into a dragster.
#include "content/cars/CarParts.h"

namespace vantrel {
namespace {

using namespace CarParts;
using View = CarDesign::View;

// Draws the car tier by tier, with one function for the parts that each tier adds. A pen is never
// changed by Painted, At or Turned: these give a new pen that draws into the same model, so a call
// can start again from the tier's own pen. Forward is +z and the car is centred on x = 0.
// DesignHotRod opens the tiers in order and hands each pen to its function.
constexpr Color kViolet = Color::Hex(0x7B45F0);
constexpr Color kFlame = Color::Hex(0xFF7A1A);

void Body(const ModelBuilder& pen) {
    // A section is z, half-width, bottom and top, listed from back to front. The shell stops at z
    // = 0.5, which leaves the engine uncovered.
    Shell(pen.Painted(kViolet),
          {{-1.8f, 0.5f, 0.46f, 0.72f},
           {-1.55f, 0.62f, 0.38f, 1.02f},
           {-1.15f, 0.66f, 0.34f, 1.16f},
           {0.1f, 0.66f, 0.34f, 1.14f},
           {0.5f, 0.48f, 0.34f, 1.08f}},
          0.14f);
    Cabin(pen.Painted(kViolet), {1.14f, 0.55f, -1.15f, 0.1f}, {1.52f, 0.52f, -1.05f, 0.02f});
    pen.Painted(kDark).At({0, 0.42f, 1}).Box({0.74f, 0.16f, 1.4f}, 0.04f);
    pen.Painted(kChrome).Tube({{-0.85f, 0.42f, 1.25f}, {0.85f, 0.42f, 1.25f}}, 0.05f);
    // Stands on the frame, whose top is 0.42 + 0.16 / 2 = 0.5.
    Engine(pen.Painted(kFlame).At({0, 0.5f, 1}).Scaled(1.15f));
    pen.Painted(kViolet).At({0, 0.76f, 1.58f}).Box({0.7f, 0.8f, 0.2f}, 0.09f);
    Grille(pen.At({0, 0.76f, 1.68f}), {0.54f, 0.66f});
    // The mirror comes before the offset, so the second lamp lands at x = -0.52, across the car's
    // centre line.
    RoundLamp(pen.Painted(kChrome).MirroredX().At({0.52f, 0.86f, 1.62f}), 0.15f);
    RoundLamp(pen.Painted(kChrome).MirroredX().At({0.38f, 0.8f, -1.77f}).Turned({0, 180, 0}), 0.1f, kBrakeLight);
    for (const float end : {-1.0f, 1.0f})
        pen.Painted(kChrome).At({0, 0.42f, 1.84f * end}).Box({1.2f, 0.1f, 0.1f}, 0.03f);
}

void Headers(const ModelBuilder& pen) {
    for (const float z : {0.72f, 0.9f, 1.08f}) {
        Exhaust(pen.MirroredX(), {{0.35f, 0.85f, z}, {0.62f, 0.85f, z - 0.15f}, {0.8f, 1.08f, z - 0.5f}}, 0.055f);
    }
}

void Flames(const ModelBuilder& pen) {
    const Outline tongues = {{0, -0.2f},    {0.85f, -0.18f}, {0.45f, -0.07f}, {1.1f, 0.03f},
                             {0.4f, 0.08f}, {0.8f, 0.22f},   {0, 0.2f}};
    // The turn lays the outline along the body, with its x pointing backwards: the longest tongue
    // runs from z = 0.08 to -1.02.
    const ModelBuilder door = pen.MirroredX().At({0.66f, 0.76f, 0.08f}).Turned({0, 90, 0});
    door.Painted(kFlame).Extrude(tongues, 0.03f);
    // Scaled about the same root as the orange flame but thicker, 0.05 against 0.03, so the gold
    // shows in front.
    door.Painted(kGold).Scaled({0.55f, 0.6f, 1}).Extrude(tongues, 0.05f);
    pen.Painted(kFlame).MirroredX().At({0.16f, 1.605f, -0.52f}).Box({0.17f, 0.03f, 1.15f});
    Blower(pen.At({0, 0.98f, 1}).Scaled(1.15f));
}

void DragWing(const ModelBuilder& pen) {
    Wing(pen.Painted(kFlame).At({0, 0.9f, -1.6f}), 1.9f, 0.95f, kGold);
    const ModelBuilder side = pen.MirroredX();
    side.Painted(kChrome).Tube({{0.3f, 0.5f, -1.7f}, {0.25f, 0.3f, -2.15f}}, 0.04f);
    // A cylinder grows up from its base, and this turn points it inwards, from x = 0.3 to 0.2. The
    // small wheel is thus centred on the tube's end at 0.25.
    side.Painted(kRubber).At({0.3f, 0.3f, -2.15f}).Turned({0, 0, 90}).Cylinder(0.11f, 0.1f, 8);
}

void JetEngine(const ModelBuilder& pen) {
    Thruster(pen.Painted(kGold).At({0, 1.12f, -1.1f}), 0.33f, 1, kFlame);
    Fin(pen.Painted(kGold).MirroredX().At({0.55f, 1.05f, -1.35f}).Turned({0, 0, -25}), 0.7f, 0.45f);
    Glowing(pen, kFlame).MirroredX().At({0.64f, 0.4f, -0.25f}).Box({0.06f, 0.06f, 1.1f});
}

}  // namespace

CarDesign DesignHotRod() {
    CarDesign rod{.name = "Hot Rod",
                  .accent = kViolet,
                  .wheelRadius = 0.43f,
                  .halfTrack = 0.92f,
                  .rearWheelWidening = 1.6f,
                  .topRocketMount = {0, 1.88f, -0.5f},
                  .sideRocketMount = {0.92f, 1.28f, -0.7f}};
    Body(rod.BeginTier(0, "Old coupe", {kIvory, kBrakeLight, 0, 0.24f, 0.68f}, View::Front));
    Headers(rod.BeginTier(1, "Open pipes", {kBrakeLight, kChrome, 10, 0.27f, 0.62f}, View::Front));
    Flames(rod.BeginTier(2, "Supercharger", {kChrome, kFlame, 5, 0.3f, 0.62f}, View::Side));
    DragWing(rod.BeginTier(3, "Drag wing", {kGold, kViolet, 6, 0.33f, 0.64f}, View::Rear));
    JetEngine(rod.BeginTier(4, "Jet engine", {kFlame, kGold, 3, 0.36f, 0.66f, false, true}, View::Rear));
    return rod;
}

}  // namespace vantrel
