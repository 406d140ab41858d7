// An orange hatchback that grows into a rally car.
#include "content/cars/CarParts.h"

namespace vantrel {
namespace {

using namespace CarParts;
using View = CarDesign::View;

// Turns a hatchback into a rally car by adding parts over the same body. The bonnet's sections
// serve the rear shell, the bonnet itself and the livery, so a new bonnet shape carries through
// all three. The roof stripes, wider arches and side lights are instead matched to earlier parts
// by hand. DesignRally draws the tiers in ascending order.
constexpr Color kOrange = Color::Hex(0xFF6F1F);
constexpr Color kNavy = Color::Hex(0x2447B8);
constexpr float kWheelRadius = 0.4f;

// Filled when the program starts, so DesignRally must not run from another file's static
// initialiser, where this could still be empty. Body also needs at least one section here.
const std::vector<Section> kBonnet = {
    {0.75f, 0.82f, 0.34f, 1.04f}, {1.5f, 0.8f, 0.34f, 0.94f}, {1.8f, 0.7f, 0.38f, 0.8f}};

void Body(const ModelBuilder& pen) {
    // Reusing the bonnet's first section closes the seam at z = 0.75, whatever its shape.
    Shell(pen.Painted(kOrange), {{-1.75f, 0.74f, 0.42f, 0.98f}, {-1.55f, 0.82f, 0.34f, 1.06f}, kBonnet.front()}, 0.13f);
    Shell(pen.Painted(kOrange), kBonnet, 0.13f);
    Cabin(pen.Painted(kOrange), {1.04f, 0.7f, -1.58f, 0.75f}, {1.56f, 0.58f, -1.25f, 0.2f});
    Grille(pen.At({0, 0.66f, 1.79f}), {0.56f, 0.22f});
    Glowing(pen, kBeam).MirroredX().At({0.48f, 0.67f, 1.79f}).Box({0.3f, 0.16f, 0.08f}, 0.03f);
    Glowing(pen, kBrakeLight).MirroredX().At({0.48f, 0.82f, -1.75f}).Box({0.36f, 0.15f, 0.07f}, 0.025f);
    pen.Painted(kIvory).At({0, 0.72f, -1.76f}).Box({0.42f, 0.15f, 0.03f});
    pen.Painted(kDark).MirroredX().At({0.85f, 1.12f, 0.55f}).Box({0.2f, 0.13f, 0.1f}, 0.03f);
    for (const float end : {-1.0f, 1.0f}) {
        Fender(pen.Painted(kDark).MirroredX().At({0.84f, kWheelRadius, 1.25f * end}), 0.5f, 0.26f, 0, 180);
        pen.Painted(kDark).At({0, 0.44f, 1.78f * end}).Box({1.56f, 0.2f, 0.22f}, 0.06f);
    }
}

void RallyLamps(const ModelBuilder& pen) {
    LampRow(pen.Painted(kIvory).At({0, 1.02f, 1.7f}), 4, 0.135f);
    // Mud flaps, 0.13 m behind the rear wheels. The brake light colour is plain paint here, as it
    // isn't drawn with Glowing.
    pen.Painted(kBrakeLight).MirroredX().At({0.9f, 0.34f, -1.78f}).Box({0.36f, 0.4f, 0.04f});
}

void Livery(const ModelBuilder& pen) {
    const ModelBuilder sides = pen.MirroredX();
    Stripe(sides.Painted(kIvory), kBonnet, 0.17f, 0.2f);
    // Continues the bonnet stripes over the roof, with the same offset of 0.17 and width of 0.2.
    sides.Painted(kIvory).At({0.17f, 1.645f, -0.52f}).Box({0.2f, 0.03f, 1.5f});
    sides.Painted(kNavy).At({0.84f, 0.42f, 0}).Box({0.2f, 0.18f, 1.5f}, 0.05f);
    // Drawn once per side instead of mirrored, since a mirror would reverse the digit. The angle
    // flips with the side so that each number faces outwards.
    for (const float side : {-1.0f, 1.0f})
        Roundel(pen.At({0.82f * side, 0.74f, -0.05f}).Turned({0, -90 * side, 0}), "7", 0.2f);
    pen.Painted(kNavy).At({0, 1.72f, -0.05f}).TaperedBox({0.5f, 0.16f, 0.55f}, {0.8f, 0.5f}, {0, 0.12f}, 0.03f);
}

void WideBody(const ModelBuilder& pen) {
    Wing(pen.Painted(kNavy).At({0, 1.45f, -1.45f}), 1.7f, 0.4f, kIvory);
    pen.Painted(kNavy).At({0, 0.3f, 1.85f}).Box({1.85f, 0.07f, 0.45f}, 0.025f);
    for (const float z : {-1.25f, 1.25f})
        Fender(pen.Painted(kNavy).MirroredX().At({0.95f, kWheelRadius, z}), 0.55f, 0.36f, 5, 175);
}

void TwinTurbo(const ModelBuilder& pen) {
    Thruster(pen.Painted(kGold).MirroredX().At({0.42f, 0.5f, -1.6f}), 0.19f, 0.55f, kNeon);
    Blower(pen.At({0, 0.96f, 1.1f}));
    Fin(pen.Painted(kGold).At({0, 1.64f, -0.85f}), 0.8f, 0.3f);
    // Centred on the outer face of the navy sill, 0.84 + 0.1 = 0.94, so half of the strip shows.
    Glowing(pen, kNeon).MirroredX().At({0.94f, 0.4f, 0}).Box({0.04f, 0.06f, 1.3f});
}

}  // namespace

CarDesign DesignRally() {
    CarDesign rally{.name = "Rally",
                    .accent = kOrange,
                    .wheelRadius = kWheelRadius,
                    .halfTrack = 0.86f,
                    .topRocketMount = {0, 2.02f, -0.55f},
                    .sideRocketMount = {1, 1.28f, -0.55f}};
    Body(rally.BeginTier(0, "Hatchback", {kChrome, kSteel, 0, 0.3f, 0.56f}, View::Front));
    RallyLamps(rally.BeginTier(1, "Rally lamps", {kIvory, kDark, 4, 0.34f, 0.58f, true}, View::Front));
    Livery(rally.BeginTier(2, "Team colours", {kIvory, kNavy, 8, 0.38f, 0.64f}, View::Side));
    WideBody(rally.BeginTier(3, "Wide body", {kGold, kDark, 6, 0.46f, 0.68f}, View::Rear));
    TwinTurbo(rally.BeginTier(4, "Twin turbo", {kNeon, kNavy, 5, 0.5f, 0.7f, false, true}, View::Rear));
    return rally;
}

}  // namespace vantrel
