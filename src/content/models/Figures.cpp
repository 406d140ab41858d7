/*
 * Draws the animals and the snowman that watch from the roadside. Each public function pairs a
 * name with a drawing function, which paints simple solids through the pen it receives. The
 * figures look towards -z, and their parts overlap so that no gaps show between them. Sheep and
 * cow share DrawLegs.
 */
#include "content/models/Figures.h"

namespace vantrel::Models {
namespace {

constexpr Color kCream = Color::Hex(0xFFFAF0);
constexpr Color kCoal = Color::Hex(0x33364C);
constexpr Color kOrange = Color::Hex(0xFF9226);
constexpr Color kPink = Color::Hex(0xFFB0B0);

void DrawLegs(const ModelBuilder& pen, Vec2 stance, float radius, float height) {
    for (float z : {-stance.y, stance.y}) pen.MirroredX().At({stance.x, -0.3f, z}).Cylinder(radius, height + 0.3f, 3);
}

void DrawSheep(const ModelBuilder& pen) {
    DrawLegs(pen.Painted(kCoal), {0.3f, 0.45f}, 0.12f, 0.6f);
    pen.Painted(kCream).At({0, 1, 0}).Scaled({0.75f, 0.68f, 1}).Sphere(1, 0);
    const ModelBuilder head = pen.At({0, 1.25f, -1}).Turned({-22, 0, 0});
    head.Painted(kCoal).Box({0.42f, 0.44f, 0.6f});
    head.Painted(kCoal).At({0, 0.1f, 0.15f}).Box({0.9f, 0.12f, 0.16f});
}

void DrawCow(const ModelBuilder& pen) {
    DrawLegs(pen.Painted(kCream), {0.42f, 0.8f}, 0.22f, 0.9f);
    pen.Painted(kCream).At({0, 1.4f, 0}).Box({1.3f, 1.2f, 2.4f}, 0.22f);
    // The patches are 0.06 wider than the body and so show 0.03 proud on each flank. This one also
    // reaches y 2.03, just over the back at 2, while the next stays on the sides.
    pen.Painted(kCoal).At({0, 1.72f, 0.45f}).Box({1.36f, 0.62f, 0.7f});
    pen.Painted(kCoal).At({0, 1.25f, -0.5f}).Box({1.36f, 0.5f, 0.55f});
    const ModelBuilder head = pen.At({0, 1.9f, -1.45f});
    head.Painted(kCoal).Box({0.75f, 0.75f, 0.8f});
    head.Painted(kPink).At({0, -0.18f, -0.5f}).Box({0.68f, 0.42f, 0.3f});
    head.Painted(kCream).MirroredX().At({0.3f, 0.3f, 0.1f}).Turned({0, 0, -35}).Cone(0.12f, 0.45f, 3);
}

void DrawPenguin(const ModelBuilder& pen) {
    // The colour is chosen for each facet: cream where it faces forwards below 1.3 m, which makes
    // the belly, and coal elsewhere, so no second body is needed.
    pen.Painted([](Vec3 centre, Vec3 normal) { return normal.z < -0.5f && centre.y < 1.3f ? kCream : kCoal; })
        .Lathe({{0.42f, -0.1f}, {0.62f, 0.55f}, {0.42f, 1.3f}, {0.36f, 1.7f}, {0, 1.9f}}, 7);
    pen.Painted(kOrange).At({0, 1.48f, -0.3f}).Turned({-90, 0, 0}).Cone(0.14f, 0.4f, 3);
    const ModelBuilder sides = pen.MirroredX();
    sides.Painted(kCoal).At({0.42f, 1.15f, 0}).Turned({0, 0, -140}).Cone(0.2f, 0.85f, 3);
    sides.Painted(kOrange).At({0.22f, 0.05f, -0.5f}).Box({0.3f, 0.12f, 0.4f});
}

void DrawSnowman(const ModelBuilder& pen) {
    const Color scarf = Color::Hex(0xF04438);
    // With a radius of 1.1 at 0.7 m, the ball is sunk 0.4 into the ground.
    pen.Painted(kWhite).At({0, 0.7f, 0}).Sphere(1.1f, 1);
    pen.Painted(kWhite).At({0, 2, 0}).Sphere(0.8f, 1);
    pen.Painted(scarf).At({0, 2.5f, 0}).Cylinder(0.64f, 0.26f, 7);
    pen.Painted(scarf).At({0.3f, 2.2f, -0.74f}).Box({0.26f, 0.8f, 0.12f});
    pen.Painted(Color::Hex(0x6B4430)).MirroredX().Tube({{0.6f, 2.1f, 0}, {1.7f, 2.9f, 0}}, 0.07f, 3);
    const ModelBuilder head = pen.At({0, 3.1f, 0});
    head.Painted(kWhite).Sphere(0.58f, 1);
    head.Painted(kOrange).At({0, 0, -0.5f}).Turned({-90, 0, 0}).Cone(0.12f, 0.6f, 4);
    head.Painted(kCoal).MirroredX().At({0.2f, 0.17f, -0.5f}).Box(Vec3(0.13f));
    // The hat's outline starts with its brim and ends 0.75 higher, at 3.1 + 0.4 + 0.75 = 4.25 m.
    head.Painted(kCoal).At({0, 0.4f, 0}).Lathe({{0.68f, 0}, {0.4f, 0.1f}, {0.44f, 0.75f}}, 7);
}

}  // namespace

Model Sheep() {
    return {"Sheep", DrawSheep};
}

Model Cow() {
    return {"Cow", DrawCow};
}

Model Penguin() {
    return {"Penguin", DrawPenguin};
}

Model Snowman() {
    return {"Snowman", DrawSnowman};
}

}  // namespace vantrel::Models
