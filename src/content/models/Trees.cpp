/*
 * Builds trees and smaller plants, each by a Draw function that a public function passes to
 * Model::Of or to Model itself. Most woody plants share DrawTrunk, and leaves mostly get their
 * colour from Foliage, which shades them by the way a face points. The plants stand at the origin
 * and reach below y = 0, so that their feet stay buried in slightly uneven ground. Variants and
 * random streams alter shapes, so the order in which random numbers are drawn is part of how a
 * plant looks.
 */
#include "content/models/Trees.h"

#include "engine/math/Random.h"

namespace vantrel::Models {
namespace {

constexpr Color kBark = Color::Hex(0x8A5A3A);
constexpr Color kSnow = Color::Hex(0xF2F8FF);
constexpr Color kCactus = Color::Hex(0x3FA557);
constexpr Color kStalk = Color::Hex(0x4FA53C);
constexpr float kRootDepth = 0.8f;  ///< m

// The height counts from the origin; the root comes on top of it. A trunk of 3.4 is thus a cone
// 4.2 long, from -0.8 to 3.4. Its top must end inside the crown, as it does for the broadleaf,
// whose crown starts at 2.7.
void DrawTrunk(const ModelBuilder& pen, float radius, float height) {
    pen.Painted(kBark).At({0, -kRootDepth, 0}).Cone(radius, height + kRootDepth, 5, radius * 0.55f);
}

void DrawBroadleaf(const ModelBuilder& pen, Color leaves, int variant) {
    RandomStream random(variant + 1);
    DrawTrunk(pen, 0.55f, 3.4f);
    const ModelBuilder crown = Foliage(pen, leaves).Jittered(0.16f, variant);
    crown.At({0, 2.7f, 0}).Lathe({{0, 0}, {2, 0.8f}, {2.4f, 2.3f}, {1.5f, 3.8f}, {0, 4.3f}}, 6);
    // With up to 40 degrees of play either way, the two side lumps still stay at least 80 degrees
    // apart.
    for (float bearing : {0.0f, 160.0f}) {
        // Since C++17 a chain like this evaluates its arguments from left to right, so the stream
        // yields bearing, height and radius in that order. Reordering the calls would change the
        // trees.
        crown.Turned({0, bearing + random.Range(-40.0f, 40.0f), 0})
            .At({1.8f, random.Range(3.3f, 4.6f), 0})
            .Sphere(random.Range(1.4f, 1.8f), 0);
    }
}

void DrawFruitTree(const ModelBuilder& pen, Color leaves, Color fruit) {
    constexpr float kRadius = 2.3f;
    DrawTrunk(pen, 0.45f, 2.6f);
    // The fruit is placed in this squashed frame too, so it stays on the surface of the crown.
    const ModelBuilder crown = pen.At({0, 4, 0}).Scaled({1, 0.88f, 1});
    Foliage(crown, leaves).Jittered(0.14f).Sphere(kRadius, 1);
    for (int i = 0; i < 9; ++i) {
        const float turn = static_cast<float>(i);
        crown.Painted(fruit)
            .Turned({20 - 24 * static_cast<float>(i % 4), 137 * turn, 0})
            .At({0, 0, kRadius})
            .Lathe({{0, -0.34f}, {0.34f, 0}, {0, 0.34f}}, 4);
    }
}

void DrawPoplar(const ModelBuilder& pen, Color leaves) {
    DrawTrunk(pen, 0.38f, 2);
    Foliage(pen, leaves).Jittered(0.14f).Lathe({{0, 1.3f}, {1.35f, 2.6f}, {1.6f, 4.8f}, {1, 7.8f}, {0, 10}}, 6);
}

struct PineTier {
    float base, radius, height;
};
// Shared by both pines. Each tier starts below the tip of the one beneath, as 3.5 is below 1.2 + 4
// = 5.2, so no gap opens between them.
constexpr PineTier kPineTiers[] = {{1.2f, 2.7f, 4}, {3.5f, 2.1f, 3.6f}, {5.7f, 1.45f, 3.3f}};

void DrawPine(const ModelBuilder& pen, Color needles) {
    DrawTrunk(pen, 0.45f, 1.5f);
    // The turn depends on the base: 48, 140 and 228 degrees. With six sides, that keeps the edges
    // of neighbouring tiers from lining up.
    for (const auto& [base, radius, height] : kPineTiers)
        Foliage(pen, needles).At({0, base, 0}).Turned({0, base * 40, 0}).Cone(radius, height, 6);
}

void DrawSnowyPine(const ModelBuilder& pen, Color needles) {
    constexpr float kBare = 0.3f;  // share of a tier's height
    DrawTrunk(pen, 0.45f, 1.5f);
    for (const auto& [base, radius, height] : kPineTiers) {
        // Includes the base, because the painter is set before At lifts the pen. For the lowest
        // tier it is 1.2 + 4 * 0.3 = 2.4.
        const float snowLine = base + height * kBare;
        pen.Mottled(0.03f)
            .Painted([=](Vec3 centre, Vec3) { return centre.y > snowLine ? kSnow : needles; })
            .At({0, base, 0})
            .Turned({0, base * 40, 0})
            .Lathe({{radius, 0}, {radius * (1 - kBare), height * kBare}, {0, height}}, 6);
    }
}

void DrawDeadTree(const ModelBuilder& pen, Color bark) {
    const ModelBuilder wood = pen.Painted(bark);
    wood.Tube({{0, -kRootDepth, 0}, {0.2f, 1.8f, 0}, {-0.3f, 3.2f, 0.2f}, {0.1f, 5, 0}}, 0.42f, 4, 0.06f);
    // Both branches start inside the trunk's tube, so a change to its bends means moving their
    // first points too.
    wood.Tube({{0.2f, 1.7f, 0}, {1.4f, 2.6f, -0.3f}, {1.8f, 4, -0.2f}}, 0.22f, 3, 0.04f);
    wood.Tube({{-0.2f, 2.8f, 0.1f}, {-1.3f, 3.4f, 0.4f}, {-1.7f, 4.4f, 0.3f}}, 0.17f, 3, 0.04f);
}

void DrawBush(const ModelBuilder& pen, Color leaves, int variant) {
    const ModelBuilder lumps = Foliage(pen, leaves).Jittered(0.12f, variant);
    lumps.At({-0.3f, 0.5f, 0}).Sphere(1.15f, 0);
    // Turned about its own centre, so its facets differ from those of the larger lump.
    lumps.At({0.8f, 0.3f, 0.2f}).Turned({20, 40, 0}).Sphere(0.85f, 0);
}

void DrawFlowers(const ModelBuilder& pen, Color petals) {
    RandomStream random;
    for (int i = 0; i < 4; ++i) {
        const float height = random.Range(0.65f, 1.0f);
        // Steps of 95 degrees, not 90, and uneven distances keep the four from forming a neat
        // cross.
        const ModelBuilder flower = pen.Turned({0, 95 * static_cast<float>(i), 0}).At({0, 0, random.Range(0.3f, 1.0f)});
        flower.Painted(kStalk).At({0, -0.2f, 0}).Cone(0.07f, height + 0.2f, 3);
        const ModelBuilder head = flower.At({0, height, 0}).Turned({62, 0, 0});
        head.Painted(petals).Decal(Outlines::Circle(0.27f, 5));
        // Set slightly in front of the petals, as two flat shapes at the same depth would flicker.
        head.Painted(Color::Hex(0xFFC425)).At({0, 0, -0.03f}).Decal(Outlines::Circle(0.1f, 4));
    }
}

void DrawCactus(const ModelBuilder& pen, int variant) {
    const ModelBuilder flesh = pen.Painted(kCactus).Mottled(0.07f);
    flesh.Lathe({{0.48f, -kRootDepth}, {0.56f, 4.3f}, {0.36f, 4.85f}, {0, 5}}, 6);
    // A variant of 0, 1 or 2 gives one, two or three arms, and then the count repeats.
    for (int arm = 0; arm <= variant % 3; ++arm) {
        const float turn = static_cast<float>(arm), fork = 1.6f + 0.6f * turn;
        // Gives bearings of 0, 170 and 260 degrees, so the third arm fills the wider space left by
        // the first two.
        flesh.Turned({0, 170 * turn - 40 * turn * (turn - 1), 0})
            .Tube({{0, fork, 0}, {1, fork + 0.1f, 0}, {1.35f, fork + 0.55f, 0}, {1.35f, fork + 1.9f, 0}}, 0.36f, 5,
                  0.28f);
    }
    // Wider at the top than at the foot, so it opens upwards; it starts just inside the tip of the
    // cactus.
    pen.Painted(Color::Hex(0xFF6FA5)).At({0, 4.9f, 0}).Cone(0.08f, 0.3f, 4, 0.28f);
}

void DrawAgave(const ModelBuilder& pen, Color leaves) {
    const ModelBuilder blades = Foliage(pen, leaves).At({0, -0.1f, 0});
    // Five outer blades lean far out, and three longer ones stand nearly upright within them.
    blades.Radial(5).Turned({52, 0, 0}).Cone(0.26f, 1.5f, 3);
    blades.Radial(3).Turned({18, 0, 0}).Cone(0.24f, 1.7f, 3);
}

void DrawReeds(const ModelBuilder& pen) {
    const ModelBuilder clump = pen.At({0, -0.3f, 0});
    clump.Painted(kStalk).Radial(5).At({0, 0, 0.3f}).Turned({16, 0, 0}).Cone(0.12f, 2, 3);
    const ModelBuilder rush = clump.Radial(2).At({0.2f, 0, 0}).Turned({0, 0, -7});
    rush.Painted(kStalk).Cone(0.07f, 3, 3);
    // Thicker than the stem and shorter than what is left of it, so the stem's tip shows above.
    rush.Painted(kBark).At({0, 2, 0}).Cylinder(0.13f, 0.55f, 4);
}

}  // namespace

ModelBuilder Foliage(const ModelBuilder& pen, Color leaves) {
    const Color shaded = leaves * Color(0.78f, 0.88f, 0.95f), sunlit = leaves * Color(1.16f, 1.08f, 0.95f);
    // A face pointing down gets the shaded colour, one pointing up the sunlit one, and an upright
    // face the middle, about 0.97 of the given colour. The colours are captured by value, since
    // the painter is used after this function has returned.
    return pen.Mottled(0.04f).Painted([=](Vec3, Vec3 normal) { return Lerp(shaded, sunlit, normal.y / 2 + 0.5f); });
}

Model Broadleaf(Color leaves, int variant) {
    return Model::Of("Broadleaf", DrawBroadleaf, leaves, variant);
}

Model FruitTree(Color leaves, Color fruit) {
    return Model::Of("FruitTree", DrawFruitTree, leaves, fruit);
}

Model Poplar(Color leaves) {
    return Model::Of("Poplar", DrawPoplar, leaves);
}

Model Pine(Color needles) {
    return Model::Of("Pine", DrawPine, needles);
}

Model SnowyPine(Color needles) {
    return Model::Of("SnowyPine", DrawSnowyPine, needles);
}

Model DeadTree(Color bark) {
    return Model::Of("DeadTree", DrawDeadTree, bark);
}

Model Bush(Color leaves, int variant) {
    return Model::Of("Bush", DrawBush, leaves, variant);
}

Model Flowers(Color petals) {
    return Model::Of("Flowers", DrawFlowers, petals);
}

Model Cactus(int variant) {
    return Model::Of("Cactus", DrawCactus, variant);
}

Model Agave(Color leaves) {
    return Model::Of("Agave", DrawAgave, leaves);
}

Model Reeds() {
    // Takes no parameters, so the name and the function are all that Model needs.
    return {"Reeds", DrawReeds};
}

}  // namespace vantrel::Models
