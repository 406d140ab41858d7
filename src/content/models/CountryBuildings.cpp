/*
 * Draws the countryside's buildings and props out of simple solids. Each public function pairs a
 * name with a drawing function from the anonymous namespace, which receives a pen and, for some
 * models, colours or a span. Houses get their walls and roof from one shared gable outline, so the
 * two fit together. Parts are sunk into each other or into the ground rather than joined exactly,
 * and flat details are lifted towards the viewer's side, -z.
 */
#include "content/models/BuildingParts.h"
#include "content/models/Buildings.h"

namespace vantrel::Models {
namespace {

using namespace BuildingParts;

constexpr Color kBarnRed = Color::Hex(0xE2453A);
constexpr Color kSlate = Color::Hex(0x55648C);
constexpr Color kStraw = Color::Hex(0xF4C84E);
constexpr std::array kPennants{Color::Hex(0xFF4A48), Color::Hex(0xFFD02E), Color::Hex(0x2E9BFF), Color::Hex(0xFFFFFF),
                               Color::Hex(0xFF7AC0)};

void DrawCottage(const ModelBuilder& pen, Color walls, Color roof) {
    // Walls and roof both take this outline. The openings below repeat its numbers, x 3.6 and half
    // the depth of 8, and have to follow if it changes.
    const std::vector<Vec2> gable{{3.6f, 3.6f}, {0, 7}};
    DrawWalls(pen.Painted(walls), gable, 8);
    DrawRoof(pen.Painted(roof), gable, 8, 0.45f);
    // The chimney spans y 5.3 to 7.9, so its foot stays hidden under the sloping roof.
    pen.Painted(walls.Scaled(0.85f)).At({1.7f, 6.6f, 1.5f}).Box({1, 2.6f, 1});
    DrawOpening(pen.At({-1.4f, 1.2f, -4}), {1.2f, 2.4f}, roof);
    DrawOpening(pen.At({1.4f, 1.9f, -4}), {1.4f, 1.2f}, kGlass);
    DrawOpening(pen.At({0, 4.6f, -4}), {1, 1}, kGlass);
    for (float z : {-1.9f, 1.9f})
        DrawOpening(pen.MirroredX().At({3.6f, 1.9f, z}).Turned({0, -90, 0}), {1.4f, 1.2f}, kGlass);
}

void DrawBarn(const ModelBuilder& pen) {
    const std::vector<Vec2> gable{{4.8f, 4.4f}, {3.2f, 7.4f}, {0, 9}};
    DrawWalls(pen.Painted(kBarnRed), gable, 11);
    DrawRoof(pen.Painted(kSlate), gable, 11, 0.4f);
    // A leaf is 1.94 m wide and its frame adds 0.18 on either side, 2.3 in all. Centred at 1.15,
    // it begins at x = 0, where it meets its mirror image.
    const ModelBuilder door = pen.MirroredX().At({1.15f, 1.8f, -5.5f});
    DrawOpening(door, {1.94f, 3.6f}, kBarnRed.Scaled(0.8f));
    // In front of the leaf's fill, which DrawOpening puts at -0.12.
    door.Painted(kTrim).At({0, 0, -0.18f}).Turned({0, 0, 27}).Decal(Outlines::Rectangle({0.24f, 4}));
    DrawOpening(pen.At({0, 6, -5.5f}), {1.5f, 1.5f}, kStraw);
    for (float z : {-3.2f, 0.0f, 3.2f})
        DrawOpening(pen.MirroredX().At({4.8f, 2.4f, z}).Turned({0, -90, 0}), {1.2f, 1.2f}, kGlass);

    const ModelBuilder silo = pen.At({7.4f, 0, 1});
    silo.Painted(Color::Hex(0xDCE4F0)).At({0, -kFoundation, 0}).Cylinder(2.2f, 10 + kFoundation, 9);
    silo.Painted(kBarnRed).At({0, 10, 0}).Lathe({{2.4f, 0}, {1.8f, 1.3f}, {0, 2.1f}}, 9);
}

void DrawWindmill(const ModelBuilder& pen) {
    pen.Painted(Color::Hex(0xB9B4B8)).Mottled(0.06f).Lathe({{4.7f, -kFoundation}, {4.2f, 3.6f}}, 8);
    pen.Painted(kTimber).At({0, 3.6f, 0}).Cylinder(5.2f, 0.45f, 8);
    pen.Painted(kTrim).Lathe({{3.9f, 4}, {2.5f, 13.2f}}, 8);
    pen.Painted(kBarnRed).Lathe({{3.1f, 13}, {2.8f, 15}, {1.6f, 16.6f}, {0, 17.4f}}, 8);
    // The axle ends at the point where the sails are mounted, so moving kWindmillHub moves both.
    pen.Painted(kDarkTimber).Tube({{0, kWindmillHub.y, 0}, kWindmillHub}, 0.4f, 5);
    pen.Painted(kDarkTimber).At({0, 1.2f, -4.1f}).Box({1.6f, 2.8f, 0.8f});
    pen.Painted(kGlass).Radial(4).At({0, 8, -3.05f}).Box({0.9f, 1.4f, 0.6f});
}

void DrawWindmillSails(const ModelBuilder& pen) {
    pen.Painted(kBarnRed).Sphere(0.8f, 0);
    for (float angle : {20.0f, 110.0f, 200.0f, 290.0f}) {
        const ModelBuilder arm = pen.Turned({0, 0, angle});
        arm.Painted(kDarkTimber).At({0, 5, 0}).Box({0.36f, 10, 0.36f});
        // The cloth lies on one side of the arm. The pale part covers 2.2 to 7.8 m from the hub
        // and the red tip goes on from there to 9.8.
        arm.Painted(kTrim).At({1.25f, 5, 0}).Box({2.2f, 5.6f, 0.12f});
        arm.Painted(kBarnRed).At({1.25f, 8.8f, 0}).Box({2.2f, 2, 0.12f});
    }
}

// One post in the middle, with rails 2 m to either side, so pieces set 4 m apart join into an
// unbroken fence.
void DrawFence(const ModelBuilder& pen, Color wood) {
    pen.Painted(wood).At({0, -0.5f, 0}).Cylinder(0.17f, 2, 4);
    for (float y : {0.6f, 1.15f})
        pen.Painted(wood).Tube({{0, y, -kFenceLength / 2}, {0, y, kFenceLength / 2}}, 0.12f, 3);
}

void DrawHayBales(const ModelBuilder& pen) {
    for (const Vec3& place : {Vec3(-0.9f, 0.75f, -0.8f), Vec3(0.9f, 0.75f, -0.6f), Vec3(0, 2.2f, -0.7f)}) {
        pen.Painted(kStraw).Mottled(0.05f).At(place).Turned({90, 0, 0}).Cylinder(0.9f, 1.5f, 8);
        // The two rings lie 0.04 and 0.08 in front of the bale's end, the smaller one foremost.
        pen.Painted(kStraw.Scaled(0.75f)).At(place + kBack * 0.04f).Decal(Outlines::Circle(0.6f, 7));
        pen.Painted(kStraw).At(place + kBack * 0.08f).Decal(Outlines::Circle(0.32f, 6));
    }
}

void DrawBunting(const ModelBuilder& pen, float span) {
    constexpr float kHeight = 10.5f, kSag = 1.5f;
    constexpr int kCount = 13;
    const ModelBuilder poles = pen.MirroredX().At({span / 2, -kFoundation, 0});
    poles.Painted(kTrim).Cone(0.22f, kHeight + kFoundation, 5, 0.13f);
    poles.Painted(kPennants[1]).At({0, kHeight + kFoundation + 0.2f, 0}).Sphere(0.36f, 0);
    // A parabola that hangs from the pole tops: y is 10.3 at the ends and 8.8 in the middle. It
    // takes i from 0 to kCount, as 13 pennants need 14 points.
    const auto onString = [&](int i) {
        const float across = 2 * static_cast<float>(i) / kCount - 1;
        return Vec3(across * span / 2, kHeight - 0.2f - kSag * (1 - across * across), 0);
    };
    for (int i = 0; i < kCount; ++i) {
        const Vec3 left = onString(i), right = onString(i + 1), tip = (left + right) / 2.0f + kDown * 1.4f;
        const ModelBuilder cloth = pen.Painted(kPennants[i % kPennants.size()]);
        // Drawn in both windings, so that the cloth shows from either side.
        cloth.Triangle(left, right, tip);
        cloth.Triangle(right, left, tip);
    }
}

void DrawSailboat(const ModelBuilder& pen, Color sail) {
    pen.Painted(kTrim).Extrude({{-1.7f, -0.3f}, {1.3f, -0.3f}, {2.4f, 0.7f}, {-2, 0.6f}}, 1.5f, 0.2f);
    pen.Painted(kTimber).At({0.4f, 0.5f, 0}).Cylinder(0.08f, 5.2f, 4);
    // The sails stop on either side of the mast at x = 0.4, the main at 0.3 and the jib from 0.55.
    pen.Painted(sail).Extrude({{0.3f, 1.2f}, {0.3f, 5.6f}, {-2.1f, 1.2f}}, 0.06f);
    pen.Painted(kTrim).Extrude({{0.55f, 1.1f}, {0.55f, 4.8f}, {2.3f, 1}}, 0.06f);
}

}  // namespace

Model Cottage(Color walls, Color roof) {
    return Model::Of("Cottage", DrawCottage, walls, roof);
}

Model Barn() {
    return {"Barn", DrawBarn};
}

Model Windmill() {
    return {"Windmill", DrawWindmill};
}

Model WindmillSails() {
    return {"WindmillSails", DrawWindmillSails};
}

Model Fence(Color wood) {
    return Model::Of("Fence", DrawFence, wood);
}

Model HayBales() {
    return {"HayBales", DrawHayBales};
}

Model Bunting(float span) {
    return Model::Of("Bunting", DrawBunting, span);
}

Model Sailboat(Color sail) {
    return Model::Of("Sailboat", DrawSailboat, sail);
}

}  // namespace vantrel::Models
