// A yellow beach buggy that gathers everything a day by the sea calls for.
#include "content/cars/CarParts.h"

namespace vantrel {
namespace {

using namespace CarParts;
using View = CarDesign::View;

constexpr Color kYellow = Color::Hex(0xFFD02B);
constexpr Color kPink = Color::Hex(0xFF4F93);
constexpr Color kAqua = Color::Hex(0x21C7D9);
// Body also raises the fenders by this much, because a wheel that stands on y = 0 has its centre
// one radius up.
constexpr float kWheelRadius = 0.45f;

const std::vector<Section> kNose = {{0.45f, 0.68f, 0.42f, 1.08f},
                                    {1.1f, 0.58f, 0.44f, 1.02f},
                                    {1.55f, 0.46f, 0.5f, 0.86f},
                                    {1.75f, 0.32f, 0.56f, 0.72f}};

void Body(const ModelBuilder& pen) {
    Shell(pen.Painted(kYellow), kNose, 0.17f);
    // Ends in the nose's first section with the same bevel, so that the two shells meet at z =
    // 0.45 without a step.
    Shell(pen.Painted(kYellow),
          {{-1.45f, 0.56f, 0.72f, 1.08f},
           {-1, 0.68f, 0.46f, 1.14f},
           {-0.55f, 0.72f, 0.42f, 0.92f},
           {0.1f, 0.72f, 0.42f, 0.88f},
           kNose.front()},
          0.17f);
    pen.Painted(kDark).At({0, 0.88f, -0.15f}).Box({1, 0.1f, 0.9f}, 0.03f);
    Driver(pen.At({0, 0.82f, -0.3f}), kPink, kAqua);
    Windscreen(pen.At({0, 1.04f, 0.55f}), {1.14f, 0.5f});
    RoundLamp(pen.Painted(kChrome).MirroredX().At({0.46f, 1.1f, 1.35f}), 0.17f);
    // At comes before Turned, so the position is still in the car's axes; the half turn then
    // points the lamp backwards.
    RoundLamp(pen.Painted(kChrome).MirroredX().At({0.42f, 0.98f, -1.47f}).Turned({0, 180, 0}), 0.1f, kBrakeLight);
    Engine(pen.Painted(kPink).At({0, 0.42f, -1.48f}).Scaled(0.9f));
    // The arch is 0.09 thick about a radius of 0.58, so its inside lies at 0.535 and clears the
    // 0.45 tyre by 0.085.
    Fender(pen.Painted(kYellow).MirroredX().At({0.82f, kWheelRadius, 1.25f}), 0.58f, 0.56f, 55, 175);
    Fender(pen.Painted(kYellow).MirroredX().At({0.88f, kWheelRadius, -1.25f}), 0.6f, 0.62f, 5, 120);
    pen.Painted(kChrome).Tube(
        {{-0.35f, 0.5f, 1.5f}, {-0.42f, 0.55f, 1.88f}, {0.42f, 0.55f, 1.88f}, {0.35f, 0.5f, 1.5f}}, 0.055f);
}

void Cage(const ModelBuilder& pen) {
    // The band on the driver's helmet tops out at 0.82 + 0.72 + 0.31 = 1.85, just under the bars,
    // whose underside is at 1.95 - 0.05 = 1.9.
    RollCage(pen.Painted(kPink), {1, 0.62f, -1.25f, 0.6f}, {1.95f, 0.5f, -0.8f, 0.2f});
    Stripe(pen.Painted(kPink), kNose, 0, 0.26f);
}

void Surfboard(const ModelBuilder& pen) {
    const Outline board = {{0, 1.35f},      {0.24f, 0.9f},   {0.33f, 0.1f},  {0.28f, -0.8f}, {0.14f, -1.2f},
                           {-0.14f, -1.2f}, {-0.28f, -0.8f}, {-0.33f, 0.1f}, {-0.24f, 0.9f}};
    // z = -0.3 is the middle of the cage's top, which runs from -0.8 to 0.2. The slight turn lifts
    // the board's nose.
    const ModelBuilder rack = pen.At({0, 2.05f, -0.3f}).Turned({-3, 0, 0});
    Forwards(rack.Painted(kAqua)).Extrude(board, 0.09f, 0.03f);
    rack.Painted(kIvory).Box({0.14f, 0.11f, 2.3f});
    Fin(rack.Painted(kPink).At({0, 0.04f, -0.9f}), 0.36f, 0.26f);
}

void Stinger(const ModelBuilder& pen) {
    Exhaust(pen.MirroredX(), {{0.25f, 0.6f, -1.6f}, {0.2f, 0.75f, -1.9f}, {0.2f, 1.35f, -2.08f}}, 0.08f);
    Pennant(pen.Painted(kPink).MirroredX().At({0.62f, 1.1f, -1.3f}), 1.4f);
    LampRow(pen.Painted(kAqua).At({0, 1.82f, 0.33f}), 4, 0.1f);
}

void WaveJets(const ModelBuilder& pen) {
    const ModelBuilder side = pen.MirroredX();
    Thruster(side.Painted(kAqua).At({0.92f, 1.3f, -0.75f}), 0.24f, 0.95f, kPink);
    Fin(side.Painted(kIvory).At({0.95f, 1.48f, -1.2f}).Turned({0, 0, -20}), 0.6f, 0.38f);
    // A torus lies around the y axis, so the quarter turn sets it flat against the car's side.
    side.Painted(kIvory).At({0.74f, 0.7f, 0}).Turned({0, 0, 90}).Torus(0.22f, 0.07f, 10, 5);
}

}  // namespace

// Each tier holds just its own additions, drawn by the pen that BeginTier returns. BeginTier
// replaces the whole tier at its index, so call it once for each, before drawing.
CarDesign DesignBuggy() {
    CarDesign buggy{.name = "Buggy",
                    .accent = kPink,
                    .wheelRadius = kWheelRadius,
                    .halfTrack = 0.94f,
                    .rearWheelWidening = 1.4f,
                    .topRocketMount = {0, 1.45f, -1.3f},
                    .sideRocketMount = {1.12f, 0.92f, 0},
                    .revealsAllRocketsFromBehind = true};
    // The wheel's numbers are spokes, width and rim share: here a solid disc, 0.3 wide, with a rim
    // of 0.48 * 0.45 = 0.216.
    Body(buggy.BeginTier(0, "Beach buggy", {kIvory, kYellow, 0, 0.3f, 0.48f}, View::Front));
    Cage(buggy.BeginTier(1, "Roll cage", {kIvory, kPink, 5, 0.34f, 0.5f}, View::Side));
    Surfboard(buggy.BeginTier(2, "Surfboard", {kAqua, kIvory, 4, 0.38f, 0.52f, true}, View::Front));
    Stinger(buggy.BeginTier(3, "Stinger pipes", {kChrome, kPink, 8, 0.42f, 0.56f, true}, View::Rear));
    WaveJets(buggy.BeginTier(4, "Wave jets", {kPink, kYellow, 6, 0.46f, 0.6f, true, true}, View::Rear));
    return buggy;
}

}  // namespace vantrel
