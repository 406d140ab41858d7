/*
 * Draws the desert's roadside structures, from power poles to a viaduct with a train. Public
 * functions name the models and hand over to drawing functions in the anonymous namespace, passing
 * on lengths, colours or a direction where a model has them. Lattice legs and framed openings come
 * from BuildingParts. Mount points declared in the header, such as kPowerPoleArm and kWindPumpHub,
 * also steer the drawing, so what is attached there stays in touch with the model.
 */
#include "content/models/BuildingParts.h"
#include "content/models/Buildings.h"

namespace vantrel::Models {
namespace {

using namespace BuildingParts;

constexpr Color kTurquoise = Color::Hex(0x18B5B0);
constexpr Color kRed = Color::Hex(0xE8402E);
constexpr Color kYellow = Color::Hex(0xFFCB2E);
constexpr Color kIron = Color::Hex(0x363C58);
constexpr Color kZinc = Color::Hex(0xD5DCE8);

void DrawWaterTower(const ModelBuilder& pen) {
    DrawLattice(pen.Painted(kDarkTimber), 2.8f, 1.9f, 8.5f, 2, 0.26f);
    const ModelBuilder tank = pen.At({0, 8.5f, 0});
    tank.Painted(kTimber).Cylinder(3.5f, 0.35f, 10);
    tank.Painted(kTurquoise).Mottled(0.05f).Cylinder(3, 4.6f, 10);
    // The band is 0.08 wider than the tank, enough to stand clear of its wall.
    tank.Painted(kTrim).At({0, 2, 0}).Cylinder(3.08f, 0.9f, 10);
    tank.Painted(kRed).At({0, 4.6f, 0}).Cone(3.5f, 2, 10);
}

void DrawFillingStation(const ModelBuilder& pen) {
    const ModelBuilder shop = pen.At({0, 0, 3});
    shop.Painted(kTrim).At({0, 1.2f, 0}).Box({10, 6, 5});
    shop.Painted(kTurquoise).At({0, 4.3f, 0}).Box({10.6f, 0.7f, 5.6f});
    for (float x : {-3.0f, 3.0f}) DrawOpening(shop.At({x, 2, -2.5f}), {2.6f, 1.6f}, kGlass);
    DrawOpening(shop.At({0, 1.3f, -2.5f}), {1.3f, 2.6f}, kRed);

    const ModelBuilder canopy = pen.At({0, 4.9f, -2.5f});
    canopy.Painted(kRed).Box({8.4f, 0.7f, 6}, 0.2f);
    const ModelBuilder board = canopy.At({0, 1.2f, -2.2f});
    board.Painted(kTrim).Extrude(Outlines::Rectangle({5.6f, 1.8f}, 0.4f), 0.3f);
    // The board is 0.3 thick, so its face lies at -0.15 and the letters need to be further out
    // than that.
    board.Painted(kRed).At({0, 0, -0.22f}).Text("FUEL", 1.1f);
    const ModelBuilder island = pen.MirroredX().At({0, 0, -3.6f});
    // The posts reach from y -1 to 4.8 and end inside the canopy, whose underside is at 4.55.
    island.Painted(kTrim).At({3.4f, -1, 0}).Cylinder(0.2f, 5.8f, 5);
    island.Painted(kRed).At({1.3f, 0.6f, 0}).Box({1, 2.8f, 0.7f});
    DrawOpening(island.At({1.3f, 1.4f, -0.35f}), {0.4f, 0.4f}, kIron);

    // Low enough to stand among the buildings in the shop's view, clear of the corner of the screen.
    constexpr float kSignHeight = 7.2f;
    const ModelBuilder sign = pen.At({-3.5f, 0, -4.6f});
    sign.Painted(kTrim).At({0, -1, 0}).Cylinder(0.2f, kSignHeight, 5);
    sign.Painted(kTurquoise).At({0, kSignHeight, 0}).Extrude(Outlines::Circle(1.9f, 10), 0.4f);
    // Thicker than the disc, so the star stands out by 0.1 on both faces.
    sign.Painted(kYellow).At({0, kSignHeight, 0}).Extrude(Outlines::Star(1.6f, 0.7f, 5), 0.6f);
}

void DrawPowerPole(const ModelBuilder& pen) {
    pen.Painted(kDarkTimber).At({0, -kFoundation, 0}).Cone(0.32f, 12 + kFoundation, 5, 0.2f);
    // Crossbeam and insulators are both placed from kPowerPoleArm. The beam's middle is at 11, and
    // the insulators rise from 11.1 to 11.7, just past the cable's height of 11.6.
    pen.Painted(kDarkTimber).At({0, kPowerPoleArm.y - 0.6f, 0}).Box({4, 0.3f, 0.26f});
    pen.Painted(kTurquoise).MirroredX().At(kPowerPoleArm + kDown * 0.5f).Cone(0.24f, 0.6f, 4);
}

void DrawWindPump(const ModelBuilder& pen) {
    DrawLattice(pen.Painted(kDarkTimber), 1.9f, 0.3f, kWindPumpHub.y, 3, 0.17f);
    const ModelBuilder head = pen.At({0, kWindPumpHub.y, 0});
    // Its length of 1.8 brings the front face to z -0.9, where kWindPumpHub puts the wheel.
    head.Painted(kIron).Box({0.6f, 0.6f, 1.8f});
    head.Painted(kRed).Turned({0, -60, 0}).Extrude({{0, 0}, {3.8f, 1}, {3.2f, 0}, {3.8f, -1}}, 0.08f);
}

void DrawWindPumpWheel(const ModelBuilder& pen) {
    // Ten blades at 36 degrees close the circle. The number has to stay even for the two colours
    // to alternate all the way round.
    for (int blade = 0; blade < 10; ++blade) {
        pen.Painted(blade % 2 == 0 ? kZinc : kTurquoise)
            .Turned({0, 0, 36 * static_cast<float>(blade)})
            .Extrude({{0, 0}, {-0.7f, 3}, {0.7f, 3}}, 0.08f);
    }
}

void DrawBridgeBows(const ModelBuilder& pen, float length, float width, Color steel) {
    constexpr int kPanels = 10;
    constexpr float kRise = 19, kFoot = -3, kHeadroom = 14;
    std::vector<Vec3> bow;
    for (int i = 0; i <= kPanels; ++i) {
        const float along = 2 * static_cast<float>(i) / kPanels - 1;
        // A parabola through kRise in the middle and kFoot at both ends. With ten panels, point 2
        // is at along -0.6 and y 11.08, point 3 at -0.4 and 15.48.
        bow.emplace_back(width / 2, Lerp(kRise, kFoot, along * along), along * length / 2);
    }
    const ModelBuilder sides = pen.MirroredX().Painted(steel);
    sides.Tube(bow, 0.75f, 4);
    for (int i = 1; i < kPanels; ++i) {
        sides.Painted(kTrim).Tube({bow[i], {width / 2, -0.6f, bow[i].z}}, 0.14f, 3);
        // Beams across the road are left out where they would hang too low. Points 3 to 7 clear
        // the 14 m, the others get just their hanger.
        if (bow[i].y < kHeadroom) continue;
        pen.Painted(steel).At({0, bow[i].y, bow[i].z}).Box({width, 0.6f, 0.6f});
        // A diagonal needs both of its ends above the headroom, so they run from points 3 to 6.
        // Mirroring makes each one a cross. The next index is in range, as i stays below kPanels.
        if (bow[i + 1].y > kHeadroom) sides.Tube({bow[i], bow[i + 1] * Vec3(-1, 1, 1)}, 0.22f, 3);
    }
}

/// It heads along -x, and its wheels stand on the origin.
void DrawTrain(const ModelBuilder& pen) {
    // Shared by the engine and its coaches. The wheels are 2.5 deep against the frame's 2.2, so
    // they show on both sides.
    const auto drawChassis = [](const ModelBuilder& wagon) {
        wagon.Painted(kIron).At({0, 1, 0}).Box({7.4f, 0.4f, 2.2f});
        for (float x : {-2.2f, 2.2f}) wagon.Painted(kRed).At({x, 0.75f, 0}).Extrude(Outlines::Circle(0.8f, 7), 2.5f);
    };
    drawChassis(pen);
    pen.Painted(kTurquoise).At({1, 2.3f, 0}).Turned({0, 0, 90}).Cylinder(1.1f, 4.2f, 8);
    pen.Painted(kIron).At({-2.2f, 3.2f, 0}).Cone(0.3f, 1.6f, 6, 0.75f);
    pen.Painted(kRed).At({2.2f, 2.8f, 0}).Box({2.4f, 3.2f, 2.4f});
    pen.Painted(kIron).At({2.2f, 4.5f, 0}).Box({3, 0.3f, 2.8f});
    DrawOpening(pen.At({2.2f, 3.4f, -1.2f}), {1.1f, 0.9f}, kGlass);
    pen.Painted(kYellow).Extrude({{-3.5f, 1.4f}, {-4.8f, 0.2f}, {-3.5f, 0.2f}}, 2.2f);
    // Each puff is further back, higher and larger than the one before: x -2, -0.5 and 1 with
    // radii 0.7, 1 and 1.3.
    for (float puff : {0.0f, 1.0f, 2.0f})
        pen.Painted(kWhite).At({-2 + 1.5f * puff, 5.6f + puff, 0}).Sphere(0.7f + 0.3f * puff, 0);

    // Coaches follow at 7.8 m, which leaves 0.4 between chassis 7.4 long.
    for (const auto& [x, paint] : {std::pair(7.8f, kYellow), std::pair(15.6f, kTurquoise)}) {
        const ModelBuilder coach = pen.At({x, 0, 0});
        drawChassis(coach);
        coach.Painted(paint).At({0, 2.5f, 0}).Box({6.8f, 2.6f, 2.4f});
        coach.Painted(kTrim).At({0, 4, 0}).TaperedBox({7.2f, 0.4f, 2.8f}, {0.95f, 0.6f});
        for (float window : {-2.0f, 0.0f, 2.0f}) DrawOpening(coach.At({window, 2.8f, -1.2f}), {1, 0.9f}, kGlass);
    }
}

void DrawTrestle(const ModelBuilder& pen) {
    constexpr float kDeck = 14;
    pen.Painted(kTimber).At({0, kDeck - 0.5f, 0}).Box({70, 1, 3.6f});
    const ModelBuilder sides = pen.MirroredX().Painted(kDarkTimber);
    // The inner legs' feet reach in to 10.5 - 2.2 = 8.3 m from the middle, which leaves 16.6 m for
    // the road. The legs end at 13, the underside of the deck.
    for (float x : {10.5f, 19.0f}) DrawLattice(sides.At({x, 0, 0}), 2.2f, 1.4f, kDeck - 1, 3, 0.32f);
    sides.Tube({{9, kDeck - 5, 0}, {3, kDeck - 0.8f, 0}}, 0.35f, 4);
    DrawTrain(pen.At({-6, kDeck, 0}));
}

void DrawBendSign(const ModelBuilder& pen, float direction) {
    pen.Painted(kDarkTimber).MirroredX().At({1, -kFoundation, 0.2f}).Cylinder(0.12f, 2 + kFoundation, 4);
    // A negative direction mirrors the board and its arrows. The posts are drawn with the unscaled
    // pen, being symmetrical already.
    const ModelBuilder board = pen.At({0, 2.6f, 0}).Scaled({Sign(direction), 1, 1});
    board.Painted(kYellow).Box({3.2f, 1.8f, 0.16f});
    for (float x : {-0.7f, 0.6f}) {
        board.Painted(kIron)
            .At({x, 0, -0.14f})
            .Decal({{-0.55f, 0.7f}, {0, 0.7f}, {0.6f, 0}, {0, -0.7f}, {-0.55f, -0.7f}, {0.05f, 0}});
    }
}

}  // namespace

Model WaterTower() {
    return {"WaterTower", DrawWaterTower};
}

Model FillingStation() {
    return {"FillingStation", DrawFillingStation};
}

Model PowerPole() {
    return {"PowerPole", DrawPowerPole};
}

Model WindPump() {
    return {"WindPump", DrawWindPump};
}

Model WindPumpWheel() {
    return {"WindPumpWheel", DrawWindPumpWheel};
}

Model BridgeBows(float length, float width, Color steel) {
    return Model::Of("BridgeBows", DrawBridgeBows, length, width, steel);
}

Model Trestle() {
    return {"Trestle", DrawTrestle};
}

Model BendSign(float direction) {
    return Model::Of("BendSign", DrawBendSign, direction);
}

}  // namespace vantrel::Models
