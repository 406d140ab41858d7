/*
 * Builds snow-country models out of painted, placed primitives. Each drawing function chains calls
 * on the `ModelBuilder` it is given, and the public functions at the end pair it with a name. A
 * colour parameter travels through `Model::Of` beside the drawing function. Doors, windows and
 * sign faces look towards -z.
 */
#include "content/models/BuildingParts.h"
#include "content/models/Buildings.h"

namespace vantrel::Models {
namespace {

using namespace BuildingParts;

constexpr Color kSnow = Color::Hex(0xF4F9FF);
constexpr Color kLamplight = Color::Hex(0xFFD458);
constexpr Color kSteel = Color::Hex(0x44507A);
constexpr Color kSignalRed = Color::Hex(0xF04438);

void DrawChalet(const ModelBuilder& pen, Color timber) {
    // Eaves at x = 4.4, y = 4 and ridge at y = 7.8. The openings below repeat these numbers: side
    // windows sit at x = 4.4, front ones at z = -4, half the depth of 8.
    const std::vector<Vec2> gable{{4.4f, 4}, {0, 7.8f}};
    DrawWalls(pen.Painted(timber), gable, 8);
    DrawRoof(pen.Painted(kDarkTimber), gable, 8, 0.3f);
    DrawRoof(pen.Painted(kSnow).At({0, 0.3f, 0}), gable, 8.3f, 0.7f);
    pen.Painted(Color::Hex(0x8E96B4)).At({-2, 7.6f, 1}).Box({1.1f, 3, 1.1f});
    pen.Painted(kSnow).At({-2, 9.2f, 1}).Box({1.4f, 0.35f, 1.4f});
    pen.Painted(kDarkTimber).At({0, 3.7f, -4.4f}).Box({6.4f, 0.9f, 0.9f});
    DrawOpening(pen.At({0, 1.2f, -4}), {1.3f, 2.4f}, kSignalRed);
    DrawOpening(pen.MirroredX().At({2.6f, 1.8f, -4}), {1.3f, 1.2f}, kLamplight);
    DrawOpening(pen.MirroredX().At({0.8f, 5.2f, -4}), {1, 1.2f}, kLamplight);
    for (float z : {-1.9f, 1.9f})
        DrawOpening(pen.MirroredX().At({4.4f, 1.8f, z}).Turned({0, -90, 0}), {1.4f, 1.2f}, kLamplight);
}

void DrawIgloo(const ModelBuilder& pen) {
    const ModelBuilder blocks = pen.Painted(Color::Hex(0xCDEBFF)).Mottled(0.09f);
    blocks.Lathe({{3.2f, -1}, {3.1f, 1}, {2.5f, 2.2f}, {1.4f, 3.1f}, {0, 3.4f}}, 10);
    blocks.At({0, 0.4f, -3}).Extrude(Outlines::Circle(1.5f, 8), 2.4f);
    // The tunnel ends at z = -3 - 2.4 / 2 = -4.2. The doorway lies 0.06 in front, or both faces
    // would compete for the same depth.
    pen.Painted(kSteel).At({0, 0.4f, -4.26f}).Decal(Outlines::Circle(1, 8));
}

void DrawLiftPylon(const ModelBuilder& pen) {
    DrawLattice(pen.Painted(kSignalRed), 1.7f, 0.5f, kLiftPylonArm.y, 4, 0.22f);
    // The beam rests on the lattice and reaches 0.3 past the arm's z on both sides.
    pen.Painted(kSteel).At({0, kLiftPylonArm.y + 0.3f, 0}).Box({1.4f, 0.6f, 2 * kLiftPylonArm.z + 0.6f});
}

// The origin is the grip at the top, and everything else hangs below it.
void DrawGondola(const ModelBuilder& pen, Color paint) {
    pen.Painted(kSteel).Box({1, 0.4f, 0.3f});
    pen.Painted(kSteel).At({0, -1.5f, 0}).Cylinder(0.1f, 1.5f, 4);
    const ModelBuilder cabin = pen.At({0, -2.7f, 0});
    cabin.Painted(paint).Box({2.8f, 2.5f, 2.1f}, 0.35f);
    // Slightly deeper than the cabin, 2.2 against 2.1, so the glass shows 0.05 proud at front and
    // back.
    cabin.Painted(Color::Hex(0xC8F0FF)).At({0, 0.3f, 0}).Box({2, 0.9f, 2.2f});
    cabin.Painted(kSnow).At({0, 1.35f, 0}).TaperedBox({2.2f, 0.3f, 1.5f}, {0.8f, 0.7f});
}

void DrawHazardSign(const ModelBuilder& pen) {
    for (int band = 0; band < 4; ++band)
        pen.Painted(band % 2 == 0 ? kSignalRed : kTrim)
            .At({0, 0.8f * static_cast<float>(band), 0})
            .Cylinder(0.1f, 0.8f, 4);
    const ModelBuilder board = pen.At({0, 3.4f, -0.12f});
    board.Painted(kSignalRed).Extrude(Outlines::Circle(1.3f, 3), 0.1f);
    // The board's front is at z = -0.05. Triangle and mark follow at -0.1 and -0.15, so each layer
    // covers the one behind.
    board.Painted(kLamplight).At({0, 0, -0.1f}).Decal(Outlines::Circle(0.9f, 3));
    board.Painted(kSteel).At({0, 0.2f, -0.15f}).Decal(Outlines::Rectangle({0.18f, 0.5f}));
    board.Painted(kSteel).At({0, -0.24f, -0.15f}).Decal(Outlines::Rectangle({0.18f, 0.18f}));
}

void DrawCourseFlag(const ModelBuilder& pen, Color cloth) {
    // Starts 1 below the origin and is 7 long, so it ends at y = 6, level with the cloth's top
    // corner.
    pen.Painted(kSteel).At({0, -1, 0}).Cone(0.1f, 7, 3, 0.05f);
    pen.Painted(cloth).Extrude({{0, 1.6f}, {0, 6}, {0.9f, 5.6f}, {1.2f, 4.6f}, {1.1f, 2}}, 0.05f);
}

}  // namespace

Model Chalet(Color timber) {
    return Model::Of("Chalet", DrawChalet, timber);
}

Model Igloo() {
    return {"Igloo", DrawIgloo};
}

Model LiftPylon() {
    return {"LiftPylon", DrawLiftPylon};
}

Model Gondola(Color paint) {
    return Model::Of("Gondola", DrawGondola, paint);
}

Model HazardSign() {
    return {"HazardSign", DrawHazardSign};
}

Model CourseFlag(Color cloth) {
    return Model::Of("CourseFlag", DrawCourseFlag, cloth);
}

}  // namespace vantrel::Models
