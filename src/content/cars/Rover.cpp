// A white moon rover with a bubble canopy, which grows into a small spaceship.
#include "content/cars/CarParts.h"

namespace vantrel {
namespace {

using namespace CarParts;
using View = CarDesign::View;

// Assembles the rover from a body and four sets of add-ons, drawn in tier order. Equipment is
// spread out so that the tiers don't collide: the dish stands right of centre, the sensor mast
// left of it, and the solar wings reach out sideways. Most positions are literals measured against
// Body, above all its gold box, in which both masts are rooted.
constexpr Color kSignal = Color::Hex(0xFF7A2E);
constexpr Color kSolar = Color::Hex(0x3A55E0);
constexpr Color kPlasma = Color::Hex(0xFF4FD8);

void Body(const ModelBuilder& pen) {
    Shell(pen.Painted(kIvory),
          {{-1.7f, 0.52f, 0.66f, 1.1f},
           {-1.3f, 0.68f, 0.52f, 1.24f},
           {0.9f, 0.68f, 0.52f, 1.18f},
           {1.5f, 0.58f, 0.56f, 1.02f},
           {1.8f, 0.42f, 0.66f, 0.9f}},
          0.2f);
    pen.Painted(kSignal).At({0, 0.86f, -0.2f}).Box({1.4f, 0.14f, 2.1f}, 0.02f);
    pen.Painted(kSteel).At({0, 1.14f, 0.4f}).Scaled({1, 1, 1.25f}).Cylinder(0.58f, 0.1f, 12);
    // Starts 0.02 m below the collar's top and has the same stretch of 1.25 in z, so the glass
    // fits inside the ring all the way round.
    pen.Painted(kGlass)
        .At({0, 1.22f, 0.4f})
        .Scaled({1, 1, 1.25f})
        .Lathe({{0.53f, 0}, {0.5f, 0.22f}, {0.38f, 0.43f}, {0.17f, 0.55f}}, 12);
    pen.Painted(kGold).Mottled(0.12f).At({0, 1.34f, -0.95f}).Box({0.86f, 0.3f, 0.8f}, 0.06f);
    Glowing(pen, kNeon).At({0, 0.79f, 1.8f}).Box({0.62f, 0.1f, 0.06f}, 0.02f);
    Glowing(pen, kBrakeLight).At({0, 0.98f, -1.7f}).Box({0.7f, 0.09f, 0.06f}, 0.02f);
    for (const float end : {-1.0f, 1.0f}) {
        pen.Painted(kSteel).MirroredX().Tube(
            {{0.66f, 0.72f, 0.4f * end}, {0.78f, 0.75f, 0.9f * end}, {0.78f, 0.48f, 1.25f * end}}, 0.07f);
        Fender(pen.Painted(kSignal).MirroredX().At({0.98f, 0.48f, 1.25f * end}), 0.62f, 0.44f, 50, 130);
        pen.Painted(kDark).At({0, 0.62f, 1.76f * end}).Box({1.1f, 0.14f, 0.18f}, 0.05f);
    }
}

void Dish(const ModelBuilder& pen) {
    pen.Painted(kSteel).Tube({{0.25f, 1.45f, -1.1f}, {0.25f, 1.85f, -1.1f}}, 0.04f);
    // The dish's frame begins at the tip of the mast and leans backwards. The stalk and its light
    // are drawn in that frame, so they tilt along with it.
    const ModelBuilder dish = pen.At({0.25f, 1.85f, -1.1f}).Turned({-42, -20, 0});
    // The profile runs out along the underside and returns along the inside, which gives the bowl
    // its thickness.
    dish.Painted(kIvory).Lathe({{0.04f, 0}, {0.25f, 0.05f}, {0.42f, 0.2f}, {0.38f, 0.21f}, {0.04f, 0.08f}}, 10);
    dish.Painted(kSteel).Cylinder(0.02f, 0.38f, 4);
    Glowing(dish, kBrakeLight).At({0, 0.4f, 0}).Sphere(0.06f, 0);
}

void SolarWings(const ModelBuilder& pen) {
    // Hinged at x = 0.5 and raised by 14 degrees: the tip, 1 m along, ends up near x = 1.47 and y
    // = 1.54.
    const ModelBuilder wing = pen.MirroredX().At({0.5f, 1.3f, -0.55f}).Turned({0, 0, 14});
    wing.Painted(kChrome).At({0.5f, 0, 0}).Box({1, 0.04f, 1.1f});
    for (const float x : {0.27f, 0.73f}) {
        // Six panels per wing, with gaps of 0.06 and 0.05 m. They are thicker than the frame and
        // so stand 0.015 m proud of it.
        for (const float z : {-0.35f, 0.0f, 0.35f}) wing.Painted(kSolar).At({x, 0, z}).Box({0.4f, 0.07f, 0.3f});
    }
}

void Sensors(const ModelBuilder& pen) {
    pen.Painted(kSteel).Tube({{-0.32f, 1.45f, -0.7f}, {-0.32f, 2.1f, -0.6f}}, 0.045f);
    pen.Painted(kIvory).At({-0.32f, 2.16f, -0.58f}).Box({0.44f, 0.2f, 0.24f}, 0.05f);
    // Two eyes, each 0.11 m from the mast's x of -0.32.
    for (const float x : {-0.43f, -0.21f}) RoundLamp(pen.Painted(kDark).At({x, 2.16f, -0.45f}), 0.08f, kNeon);
    Forwards(pen.Painted(kGold).MirroredX().At({0.32f, 0.62f, 1.8f})).Cone(0.13f, 0.5f, 6);
    LampRow(pen.Painted(kSignal).At({0, 1.16f, 1.4f}), 3, 0.11f);
}

void WarpDrive(const ModelBuilder& pen) {
    Thruster(pen.Painted(kChrome).At({0, 0.9f, -1.4f}), 0.3f, 0.7f, kPlasma);
    Thruster(pen.Painted(kSignal).MirroredX().At({0.58f, 1.25f, -1.2f}), 0.18f, 0.7f, kNeon);
    Fin(pen.Painted(kIvory).MirroredX().At({0.6f, 1.38f, -1.5f}).Turned({0, 0, -22}), 0.6f, 0.55f);
    // Shares x and y with the main thruster, so the ring stays concentric with it.
    Forwards(Glowing(pen, kPlasma).At({0, 0.9f, -1.85f})).Torus(0.42f, 0.035f, 14, 4);
}

}  // namespace

CarDesign DesignRover() {
    CarDesign rover{.name = "Rover",
                    .accent = kSolar,
                    .wheelRadius = 0.48f,
                    .halfTrack = 0.98f,
                    .topRocketMount = {0, 2.02f, 0.3f},
                    .sideRocketMount = {1.02f, 0.92f, 0}};
    Body(rover.BeginTier(0, "Moon rover", {kSteel, kSignal, 3, 0.34f, 0.7f, true}, View::Front));
    Dish(rover.BeginTier(1, "Radar dish", {kChrome, kSignal, 6, 0.36f, 0.7f, true}, View::Rear));
    SolarWings(rover.BeginTier(2, "Solar wings", {kGold, kSolar, 8, 0.4f, 0.72f, true}, View::Side));
    // From this tier on the last flag is set, one tier earlier than in the other designs here.
    Sensors(rover.BeginTier(3, "Sensor mast", {kNeon, kIvory, 4, 0.42f, 0.72f, true, true}, View::Front));
    WarpDrive(rover.BeginTier(4, "Warp drive", {kPlasma, kNeon, 3, 0.46f, 0.76f, false, true}, View::Rear));
    return rover;
}

}  // namespace vantrel
