// A teal farm pickup that grows into a desert truck.
#include "content/cars/CarParts.h"

namespace vantrel {
namespace {

using namespace CarParts;
using View = CarDesign::View;

// Builds a truck whose later tiers bolt extra equipment onto the first. Body draws the cab and
// bonnet and calls Bed for the open back; the other functions add only their own parts.
// DesignPickup runs them in tier order, each on a fresh pen. The wheel radius is one constant
// because it both sizes the wheels and sets the height of the arches around them.
constexpr Color kTeal = Color::Hex(0x16B5B0);
constexpr Color kOrange = Color::Hex(0xFF8A24);
constexpr Color kWood = Color::Hex(0xC98B4E);
constexpr float kWheelRadius = 0.46f;

void Bed(const ModelBuilder& pen) {
    // Ends at z = -0.3, where the cab's shell starts.
    pen.Painted(kTeal).At({0, 0.68f, -1.05f}).Box({1.56f, 0.36f, 1.5f}, 0.06f);
    // Spans 0.85 to 0.89 in height, sunk 0.01 m into the bed so that the two surfaces don't
    // coincide and flicker.
    pen.Painted(kWood).At({0, 0.87f, -1.05f}).Box({1.36f, 0.04f, 1.36f});
    pen.Painted(kTeal).MirroredX().At({0.72f, 1.02f, -1.05f}).Box({0.14f, 0.4f, 1.5f}, 0.04f);
    pen.Painted(kTeal).At({0, 1.02f, -1.74f}).Box({1.4f, 0.38f, 0.12f}, 0.04f);
    pen.Painted(kIvory).At({0, 1.02f, -1.8f}).Box({0.86f, 0.16f, 0.03f});
    Glowing(pen, kBrakeLight).MirroredX().At({0.66f, 0.98f, -1.8f}).Box({0.17f, 0.3f, 0.07f}, 0.025f);
}

void Body(const ModelBuilder& pen) {
    Shell(pen.Painted(kTeal), {{-0.3f, 0.78f, 0.5f, 1.22f},
                               {0.8f, 0.78f, 0.5f, 1.22f},
                               {1.6f, 0.72f, 0.5f, 1.15f},
                               {1.78f, 0.66f, 0.54f, 1.05f}});
    // The cabin's base is 0.02 m below the shell's top, which hides the seam.
    Cabin(pen.Painted(kIvory), {1.2f, 0.69f, -0.24f, 0.8f}, {1.74f, 0.6f, -0.2f, 0.5f});
    Bed(pen);
    pen.Painted(kIvory).MirroredX().At({0.78f, 0.95f, 0.25f}).Box({0.03f, 0.13f, 1});
    pen.Painted(kDark).MirroredX().At({0.88f, 0.5f, 0}).Box({0.34f, 0.08f, 1.35f}, 0.03f);
    Grille(pen.At({0, 0.82f, 1.78f}), {0.68f, 0.4f});
    RoundLamp(pen.Painted(kChrome).MirroredX().At({0.52f, 0.86f, 1.78f}), 0.14f);
    for (const float end : {-1.0f, 1.0f}) {
        Fender(pen.Painted(kTeal).MirroredX().At({0.9f, kWheelRadius, 1.25f * end}), 0.6f, 0.42f);
        pen.Painted(kChrome).At({0, 0.54f, 1.86f * end}).Box({1.7f, 0.17f, 0.18f}, 0.05f);
    }
}

void BullBar(const ModelBuilder& pen) {
    const ModelBuilder bar = pen.Painted(kOrange);
    // The feet start at z = 1.95, the front face of the bumper (1.86 + 0.09).
    bar.Tube({{-0.42f, 0.5f, 1.95f},
              {-0.42f, 1.08f, 2.03f},
              {-0.3f, 1.2f, 2.02f},
              {0.3f, 1.2f, 2.02f},
              {0.42f, 1.08f, 2.03f},
              {0.42f, 0.5f, 1.95f}},
             0.06f);
    bar.Tube({{-0.8f, 0.72f, 1.85f}, {-0.6f, 0.72f, 2.02f}, {0.6f, 0.72f, 2.02f}, {0.8f, 0.72f, 1.85f}}, 0.055f);
    // The spare wheel lies in the bed. The last turn acts first and lays the wheel flat, then the
    // other tips it by 25 degrees. In the opposite order the tilt would only spin the wheel about
    // its axle.
    Wheel(pen.At({0, 1.16f, -1.2f}).Turned({-25, 0, 0}).Turned({0, 0, 90}), 0.42f, {kOrange, kDark, 0, 0.28f});
}

void Floodlights(const ModelBuilder& pen) {
    // Kept behind the cabin, whose back is at z = -0.24, and 0.12 m higher than its roof.
    RollCage(pen.Painted(kOrange), {1.2f, 0.7f, -1.35f, -0.4f}, {1.86f, 0.58f, -0.62f, -0.42f});
    LampRow(pen.Painted(kOrange).At({0, 1.98f, 0.35f}), 4, 0.13f);
}

void Stacks(const ModelBuilder& pen) {
    const ModelBuilder side = pen.MirroredX();
    Exhaust(side, {{0.88f, 0.55f, -0.36f}, {0.88f, 1.95f, -0.36f}, {0.9f, 2.15f, -0.55f}}, 0.085f);
    // A sleeve around the upright part of the pipe; both must keep the same x and z.
    side.Painted(kSteel).At({0.88f, 0.95f, -0.36f}).Cylinder(0.125f, 0.65f, 8, 0.03f);
    Blower(pen.At({0, 1.16f, 1.25f}));
}

void BajaKit(const ModelBuilder& pen) {
    Wing(pen.Painted(kOrange).At({0, 1.2f, -1.7f}), 1.9f, 0.5f, kIvory);
    Thruster(pen.Painted(kGold).MirroredX().At({0.4f, 0.72f, -1.55f}), 0.19f, 0.55f, kNeon);
    // Not mirrored: a single pennant rises from the middle of the left side wall, starting 0.02 m
    // below its top.
    Pennant(pen.Painted(kGold).At({-0.72f, 1.2f, -1.4f}), 1.3f);
}

}  // namespace

CarDesign DesignPickup() {
    CarDesign pickup{.name = "Pickup",
                     .accent = kTeal,
                     .wheelRadius = kWheelRadius,
                     .halfTrack = 0.92f,
                     .topRocketMount = {0, 2.08f, -0.7f},
                     .sideRocketMount = {1.12f, 1.38f, -1}};
    Body(pickup.BeginTier(0, "Farm truck", {kIvory, kChrome, 0, 0.34f, 0.52f}, View::Front));
    BullBar(pickup.BeginTier(1, "Bull bar", {kSteel, kOrange, 6, 0.38f, 0.52f, true}, View::Front));
    Floodlights(pickup.BeginTier(2, "Floodlights", {kOrange, kDark, 5, 0.42f, 0.54f, true}, View::Front));
    Stacks(pickup.BeginTier(3, "Smoke stacks", {kChrome, kTeal, 8, 0.46f, 0.58f, true}, View::Side));
    // These values go by position, so the `false` or `true` before the last one has to be written
    // out to reach it.
    BajaKit(pickup.BeginTier(4, "Desert kit", {kGold, kOrange, 5, 0.52f, 0.6f, true, true}, View::Rear));
    return pickup;
}

}  // namespace vantrel
