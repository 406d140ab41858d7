// A red go-kart that grows into a single-seat racer.
#include "content/cars/CarParts.h"

namespace vantrel {
namespace {

using namespace CarParts;
using View = CarDesign::View;

// Grows a bare kart into a racer through five tiers, each drawn by its own function on the pen
// that BeginTier returns. Later parts are placed by plain numbers against earlier ones: the
// thrusters lie on the side pods, and the blower sits over the motor. Moving or resizing an early
// part therefore means checking the tiers after it.
constexpr Color kRed = Color::Hex(0xF5402F);
constexpr Color kBlue = Color::Hex(0x2B78F0);

// Shared by the nose shell and its stripe, so that the stripe follows the same surface.
const std::vector<Section> kNose = {
    {0.25f, 0.46f, 0.3f, 0.9f}, {0.9f, 0.42f, 0.3f, 0.8f}, {1.55f, 0.34f, 0.3f, 0.6f}, {1.8f, 0.22f, 0.34f, 0.48f}};

void Body(const ModelBuilder& pen) {
    pen.Painted(kDark).At({0, 0.31f, -0.05f}).Box({1.1f, 0.12f, 3}, 0.04f);
    for (const float z : {-1.25f, 1.25f}) pen.Painted(kSteel).Tube({{-0.8f, 0.38f, z}, {0.8f, 0.38f, z}}, 0.06f);
    Shell(pen.Painted(kRed), kNose);
    Stripe(pen.Painted(kIvory), kNose, 0, 0.24f);
    // The front section ends at z = 0.25, exactly where the nose begins, so the two shells meet
    // without a gap.
    Shell(pen.Painted(kRed), {{-1.6f, 0.42f, 0.36f, 0.68f},
                              {-1.4f, 0.52f, 0.3f, 0.8f},
                              {-0.7f, 0.56f, 0.3f, 0.84f},
                              {-0.45f, 0.56f, 0.3f, 0.72f},
                              {0.25f, 0.52f, 0.3f, 0.7f}});
    Driver(pen.At({0, 0.62f, -0.32f}), kBlue, kIvory);
    Roundel(pen.At({0, 0.55f, -1.61f}), "1", 0.15f);
    Glowing(pen, kBrakeLight).MirroredX().At({0.28f, 0.55f, -1.6f}).Box({0.16f, 0.12f, 0.06f}, 0.02f);
    RoundLamp(pen.Painted(kChrome).MirroredX().At({0.42f, 0.66f, 1.42f}), 0.13f);
    // Multiplying z by `end` draws the same bumper at the front and, reversed, at the back.
    for (const float end : {-1.0f, 1.0f}) {
        pen.Painted(kGold).Tube({{-0.5f, 0.33f, 1.4f * end},
                                 {-0.62f, 0.33f, 1.78f * end},
                                 {0.62f, 0.33f, 1.78f * end},
                                 {0.5f, 0.33f, 1.4f * end}},
                                0.06f);
    }
}

void Motor(const ModelBuilder& pen) {
    // The deck is about 0.82 high here, so the motor's origin lies some 0.1 m inside it.
    Engine(pen.Painted(kGold).At({0, 0.72f, -1.12f}));
    Exhaust(pen.MirroredX(), {{0.3f, 0.85f, -1}, {0.5f, 0.85f, -1.35f}, {0.52f, 1.02f, -1.72f}}, 0.075f);
}

void SidePods(const ModelBuilder& pen) {
    // Sections are now relative to x = 0.76. With a half-width of 0.27 a pod spans 0.49 to 1.03,
    // which overlaps the body's 0.56 and leaves no slit.
    const ModelBuilder pod = pen.MirroredX().At({0.76f, 0, 0});
    const std::vector<Section> sections = {{-0.78f, 0.2f, 0.3f, 0.56f},
                                           {-0.4f, 0.27f, 0.26f, 0.72f},
                                           {0.55f, 0.27f, 0.26f, 0.68f},
                                           {0.72f, 0.22f, 0.3f, 0.6f}};
    Shell(pod.Painted(kRed), sections, 0.09f);
    Stripe(pod.Painted(kIvory), sections, 0, 0.16f);
    pod.Painted(kRubber).At({0, 0.45f, 0.72f}).Box({0.3f, 0.18f, 0.04f});
    // Stands on the nose, whose top at z = 0.42 is 0.9 - 0.1 * 0.17 / 0.65, or about 0.87.
    Windscreen(pen.At({0, 0.87f, 0.42f}), {0.66f, 0.28f});
}

void Wings(const ModelBuilder& pen) {
    Wing(pen.Painted(kBlue).At({0, 0.7f, -1.55f}), 1.8f, 0.72f, kIvory);
    pen.Painted(kBlue).At({0, 0.3f, 1.92f}).Box({1.9f, 0.07f, 0.42f}, 0.025f);
    pen.Painted(kIvory).MirroredX().At({0.95f, 0.36f, 1.92f}).Box({0.07f, 0.24f, 0.48f}, 0.03f);
}

void Afterburners(const ModelBuilder& pen) {
    // The bottom of the thruster, 0.92 - 0.22 = 0.7, just touches the top of the pod below it.
    Thruster(pen.Painted(kGold).MirroredX().At({0.78f, 0.92f, -0.05f}), 0.22f, 0.85f, kNeon);
    Fin(pen.Painted(kRed).MirroredX().At({0.78f, 1.08f, -0.45f}).Turned({0, 0, -15}), 0.55f, 0.32f);
    Blower(pen.At({0, 1.08f, -1.1f}));
}

}  // namespace

CarDesign DesignKart() {
    // Wheel radius and half track are not named here, so they keep the defaults of CarDesign.
    CarDesign kart{.name = "Kart",
                   .accent = kRed,
                   .rearWheelWidening = 1.3f,
                   .topRocketMount = {0, 1.72f, -1.1f},
                   .sideRocketMount = {1.2f, 0.85f, 0},
                   .revealsAllRocketsFromBehind = true};
    Body(kart.BeginTier(0, "Pedal kart", {kIvory, kRed, 0, 0.3f, 0.52f}, View::Front));
    Motor(kart.BeginTier(1, "V8 motor", {kChrome, kRed, 4, 0.34f}, View::Rear));
    SidePods(kart.BeginTier(2, "Side pods", {kGold, kDark, 5, 0.38f, 0.62f}, View::Front));
    Wings(kart.BeginTier(3, "Race wings", {kBlue, kIvory, 6, 0.42f, 0.66f}, View::Rear));
    Afterburners(kart.BeginTier(4, "Afterburners", {kNeon, kGold, 3, 0.44f, 0.68f, false, true}, View::Rear));
    return kart;
}

}  // namespace vantrel
