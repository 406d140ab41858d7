/*
 * Builds the beach, harbour and sea models from painted primitives that share one palette. Small
 * helpers supply the recurring parts, such as stilts, cloth, flukes, crag rock and hulls, and
 * whole models are reused too: the sea stack and the sea arch plant palms on their tops. Pens from
 * `MirroredX` and `Radial` repeat whatever is drawn with them, so a single call often stands for
 * several parts. Bows and doors point towards -z, and y is up. The public functions at the end
 * hand each drawing function, with its arguments, to `Model::Of`.
 */
#include "content/models/Seaside.h"

#include "engine/math/Random.h"

namespace vantrel::Models {
namespace {

constexpr Color kCream = Color::Hex(0xFFF8EC);
constexpr Color kCoral = Color::Hex(0xFF5548);
constexpr Color kLagoon = Color::Hex(0x14C0D0);
constexpr Color kSunny = Color::Hex(0xFFCC2C);
constexpr Color kPink = Color::Hex(0xFF6EB0);
constexpr Color kNavy = Color::Hex(0x28386C);
constexpr Color kTimber = Color::Hex(0xA86C40);
constexpr Color kThatch = Color::Hex(0xE8B858);
constexpr Color kFrond = Color::Hex(0x30B848);
constexpr Color kTurf = Color::Hex(0x62D04C);
constexpr Color kStone = Color::Hex(0xE8B088);
// Cabins of the big wheel take these by index modulo 4, which must stay the length of this list.
constexpr Color kFestive[] = {kCoral, kSunny, kLagoon, kPink};

/// Two colours by turns, in stripes of that width across a direction of model space.
ModelBuilder::Painter Stripes(Color even, Color odd, Vec3 across, float width) {
    // Rounding down keeps the stripes equally wide across zero: -0.5 widths gives -1, whose
    // remainder is -1 and so counts as odd. `across` needs length 1 for `width` to hold. The
    // values are copied, as the painter outlives this call.
    return [=](Vec3 centre, Vec3) { return FloorToInt(dot(centre, across) / width) % 2 == 0 ? even : odd; };
}

// A triangle shows only on the side its winding faces, so cloth without thickness is drawn once
// each way round.
void DrawCloth(const ModelBuilder& pen, Vec3 a, Vec3 b, Vec3 c) {
    pen.Triangle(a, b, c);
    pen.Triangle(a, c, b);
}

/// Arches out along z, with a ridge down its middle.
void DrawFrond(const ModelBuilder& pen, Color green) {
    const Vec3 root(0), ridge(0, 1.05f, 1.9f), tip(0, -0.5f, 4.3f), left(-0.85f, 0.5f, 2.1f), right(0.85f, 0.5f, 2.1f);
    const ModelBuilder top = pen.Painted(green), underside = pen.Painted(green * Color(1.05f, 1.1f, 0.9f));
    top.Triangle(root, left, ridge);
    top.Triangle(root, ridge, right);
    top.Triangle(ridge, left, tip);
    top.Triangle(ridge, tip, right);
    // These two run straight from edge to edge below the ridge and share the outer edges of the
    // four above, which closes the frond into a thin body.
    underside.Triangle(root, right, left);
    underside.Triangle(left, right, tip);
}

void DrawPalm(const ModelBuilder& pen, int variant) {
    constexpr int kFronds = 8;
    RandomStream random(variant + 1);
    // How far the crown stands off its foot: 1 for variant 0, 3.8 for variant 2. The trunk's bends
    // are shares of it, so the curve keeps its character.
    const float lean = 1 + 1.4f * static_cast<float>(variant);
    const Vec3 top(lean, 8.6f, 0);
    pen.Painted(Stripes(Color::Hex(0xD8A468), kTimber, kUp, 1.6f))
        .Tube({{-0.2f, -0.8f, 0}, {0.4f * lean, 2.6f, 0}, {0.78f * lean, 5.6f, 0}, top}, 0.42f, 4, 0.22f);
    pen.Painted(Color::Hex(0x7C5030)).At(top).Lathe({{0, -0.8f}, {0.6f, -0.3f}, {0, 0.2f}}, 4);
    for (int i = 0; i < kFronds; ++i) {
        const bool isUpper = i % 2 == 0;
        // Upper fronds pitch between -24 and -8 degrees and lower ones between 6 and 22, so the
        // two layers never mix.
        const Vec3 angles((isUpper ? -16.0f : 14.0f) + random.Range(-8.0f, 8.0f),
                          360.0f / kFronds * static_cast<float>(i), 0);
        DrawFrond(pen.At(top).Turned(angles).Scaled(random.Range(0.85f, 1.05f)), isUpper ? kTurf : kFrond);
    }
}

void DrawParasol(const ModelBuilder& pen, Color cloth) {
    constexpr int kPanels = 8;
    // Only pole and canopy tilt; the towel and the ball are drawn with the upright `pen`.
    const ModelBuilder pole = pen.Turned({0, 0, 9});
    pole.Painted(kCream).At({0, -0.5f, 0}).Cylinder(0.07f, 3.9f, 3);
    for (int i = 0; i < kPanels; ++i) {
        // A panel is 0.85 wide on either side at distance 2.05, which is the tangent of 22.5
        // degrees, so eight panels meet edge to edge. Another number of panels needs another
        // width, and an even one for the colours to alternate all round.
        DrawCloth(pole.Painted(i % 2 == 0 ? cloth : kCream).Turned({0, 360.0f / kPanels * static_cast<float>(i), 0}),
                  {0, 3.4f, 0}, {-0.85f, 2.55f, 2.05f}, {0.85f, 2.55f, 2.05f});
    }
    pen.Painted(cloth).At({1.1f, 0, 0}).Box({1.2f, 0.3f, 2.4f});
    pen.Painted(Stripes(kSunny, kCoral, kRight, 0.3f)).At({-1.2f, 0.4f, -0.8f}).Sphere(0.45f, 0);
}

// Four posts at plus and minus `corner`, whose y is used as z. They run from height `from` up to
// `to`.
void DrawStilts(const ModelBuilder& pen, Vec2 corner, float from, float to) {
    for (float z : {-corner.y, corner.y}) pen.MirroredX().At({corner.x, from, z}).Cylinder(0.17f, to - from, 4);
}

void DrawBeachHut(const ModelBuilder& pen, Color paint) {
    constexpr int kBoards = 7;
    constexpr float kBoard = 0.5f, kEaves = 3.4f, kRidge = 4.9f;
    DrawStilts(pen.Painted(kTimber), {1.6f, 1.9f}, -2, 0.6f);
    pen.Painted(kThatch).At({0, 0.6f, -0.4f}).Box({4, 0.25f, 4.8f});
    // Height of the wall's top at `x`: 4.9 in the middle, falling to 3.4 at the outer edges, 1.75
    // away.
    const auto roofAt = [](float x) { return Vec2(x, Lerp(kRidge, kEaves, std::abs(x) / (kBoards * kBoard / 2))); };
    for (int i = 0; i < kBoards; ++i) {
        // The division must be in floats. Seven boards then start at -1.75 and end at 1.75; with
        // whole numbers the wall would shift by 0.25.
        const float x = kBoard * (static_cast<float>(i) - kBoards / 2.0f);
        pen.Painted(i % 2 == 0 ? paint : kCream)
            .Extrude({{x, 0.7f}, roofAt(x), roofAt(x + kBoard), {x + kBoard, 0.7f}}, 3.4f);
    }
    // One slope, mirrored. At 4.1 deep over walls of 3.4 it overhangs 0.35 at either end.
    pen.MirroredX().Painted(paint.Scaled(0.88f)).Extrude({{0, 4.7f}, {0, 5.15f}, {2.25f, 3.2f}, {2.1f, 2.95f}}, 4.1f);
    pen.Painted(kNavy).At({0, 1.8f, -1.7f}).Box({1.2f, 2.2f, 0.15f});
    pen.Painted(kSunny).At({2.1f, 1.6f, -1.2f}).Turned({0, 30, 8}).Scaled({0.5f, 1.9f, 0.12f}).Sphere(1, 0);
}

void DrawLifeguardTower(const ModelBuilder& pen) {
    // The stilts pass the deck and cabin and end at 7.4, just inside the roof, whose underside is
    // at 7.3. They are what holds it up above the open gap.
    DrawStilts(pen.Painted(kCream), {1.5f, 1.5f}, -2, 7.4f);
    // Each pass braces two opposite sides, and the mirrored copy crosses the first, so all four
    // sides get an X.
    for (float turn : {0.0f, 90.0f}) {
        pen.Painted(kCream)
            .Turned({0, turn, 0})
            .Radial(2)
            .MirroredX()
            .Tube({{-1.5f, 0.3f, 1.5f}, {1.5f, 4, 1.5f}}, 0.1f, 3);
    }
    pen.Painted(kSunny).At({0, 4.2f, 0}).Box({4.4f, 0.3f, 4.4f});
    pen.Painted(kCoral).At({0, 5, 0}).Box({3.4f, 1.4f, 3.4f});
    pen.Painted(kCream).At({0, 5, -1.8f}).Turned({90, 0, 0}).Torus(0.5f, 0.16f, 8, 4);
    pen.Painted(kCoral).At({0, 7.9f, 0}).TaperedBox({4.6f, 1.2f, 4.6f}, {0.1f, 0.1f});
    pen.Painted(kCream).At({0, 8, 0}).Cylinder(0.06f, 2.8f, 3);
    // The flag's top corner is at 10.8, where the pole ends: 8 + 2.8.
    DrawCloth(pen.Painted(kSunny), {0, 10.8f, 0}, {0, 9.7f, 0}, {1.9f, 10.2f, 0});
}

void DrawSandcastle(const ModelBuilder& pen) {
    const ModelBuilder sand = pen.Painted(Color::Hex(0xF4C878)).Mottled(0.04f);
    // The body takes the pen's sand colour and mottling, and the roof replaces the colour.
    // Everything above the foot is measured from `height`, so towers of any height keep the same
    // battlement.
    const auto tower = [&](const ModelBuilder& at, float height) {
        at.Lathe({{1.2f, -1.5f}, {0.85f, height - 0.7f}, {1.15f, height - 0.4f}, {1.15f, height}}, 6);
        at.Painted(kCoral).At({0, height, 0}).Cone(0.95f, 1.5f, 6);
    };
    sand.At({0, 0.4f, 0}).TaperedBox({5.4f, 3.6f, 5.4f}, {0.9f, 0.9f});
    tower(sand.Radial(4).At({2.6f, 0, 2.6f}), 3.4f);
    // Scaled, the keep's roof ends at (4.6 + 1.5) * 1.3 = 7.93. The flag below starts at 7.8 to
    // meet it, so a change to either moves both.
    tower(sand.Scaled(1.3f), 4.6f);
    pen.Painted(kTimber).At({0, 0.6f, -2.6f}).Box({1.3f, 2, 0.3f}, 0.1f);
    DrawCloth(pen.Painted(kLagoon), {0, 8.9f, 0}, {0, 7.8f, 0}, {1.7f, 8.4f, 0});
}

void DrawLighthouse(const ModelBuilder& pen) {
    constexpr int kSides = 10, kRings = 5;
    constexpr float kRing = 3.4f, kGallery = kRings * kRing;
    pen.Painted(kStone).At({0, -4, 0}).Cone(4.6f, 4.8f, kSides, 3.6f);
    for (int i = 0; i < kRings; ++i) {
        // Each ring starts with the radius at which the one below ends. The fifth ends at 3 - 0.22
        // * 5 = 1.9, the radius where the gallery's profile begins.
        const float ring = static_cast<float>(i), radius = 3 - 0.22f * ring;
        pen.Painted(i % 2 == 0 ? kCoral : kCream).At({0, kRing * ring, 0}).Cone(radius, kRing, kSides, radius - 0.22f);
        // Windows go on the cream rings only. Their outer face lies at the ring's bottom radius,
        // which leaves them standing proud of the tapering wall at mid-height.
        if (i % 2 == 1)
            pen.Painted(kNavy).Radial(4).At({0, kRing * (ring + 0.5f), radius - 0.3f}).Box({0.7f, 1.2f, 0.6f});
    }
    const ModelBuilder gallery = pen.At({0, kGallery, 0});
    gallery.Painted(kNavy).Lathe({{1.9f, -0.6f}, {3, 0.2f}, {3, 0.6f}}, kSides);
    gallery.Painted(kCream).At({0, 1.5f, 0}).Torus(2.8f, 0.1f, kSides, 3);
    gallery.Painted(kCream).Radial(5).At({0, 0.6f, 1.55f}).Cylinder(0.13f, 2.8f, 3);
    // The lamp is 3.4 tall and the posts end at 0.6 + 2.8 = 3.4, where the roof sits. These
    // heights must change together.
    gallery.Painted(kSunny.Scaled(2.6f)).Cylinder(1.45f, 3.4f, kSides);
    gallery.Painted(kCoral).At({0, 3.4f, 0}).Lathe({{2.2f, 0}, {1.3f, 1.4f}, {0.2f, 2.1f}, {0, 3.4f}}, kSides);
}

void DrawStiltHut(const ModelBuilder& pen) {
    // The posts run on past the deck at 2.4, and their ends stand around it.
    DrawStilts(pen.Painted(kTimber), {2.7f, 2.7f}, -3, 3.4f);
    pen.Painted(kTimber).At({0, 2.4f, 0}).Box({6.4f, 0.3f, 6.4f});
    pen.Painted(kCream).At({0, 3.9f, 0}).Box({4.2f, 2.8f, 4.2f});
    // One quarter-turn copy for each wall, which fits because the hut is square, 2.1 from middle
    // to wall.
    pen.Painted(kLagoon).Radial(4).At({0, 3.8f, 2.1f}).Box({1.4f, 1.7f, 0.15f});
    // The profile steps outwards from 2.2 to 2.4 at the same height, so the upper thatch overhangs
    // the lower.
    pen.Painted(kThatch).Mottled(0.06f).At({0, 5, 0}).Lathe({{4.3f, 0}, {2.2f, 1.6f}, {2.4f, 1.6f}, {0, 4}}, 8);
}

/// Banded rock, green wherever it faces the sky above that height.
ModelBuilder Crag(const ModelBuilder& pen, float turfFrom, int seed) {
    return pen.Mottled(0.04f).Jittered(0.55f, seed).Painted([=](Vec3 centre, Vec3 normal) {
        // Turf needs both a face within about 57 degrees of level and enough height, so ledges
        // near the water stay bare.
        if (normal.y > 0.55f && centre.y > turfFrom) return kTurf;
        return FloorToInt(centre.y / 3.5f) % 2 == 0 ? kStone : Color::Hex(0xF8D4A4);
    });
}

// The variant sets the jitter, the bearing of the smaller rock and the lean of the palm.
void DrawSeaStack(const ModelBuilder& pen, int variant) {
    const ModelBuilder rock = Crag(pen, 3, variant);
    rock.Lathe({{5.4f, -3}, {3.6f, 1.5f}, {4, 5}, {3.4f, 8.5f}, {4.2f, 12}, {4.4f, 14.5f}, {2.6f, 16}, {0, 16.4f}}, 7);
    rock.Turned({0, 130 * static_cast<float>(variant), 0})
        .At({5, 0, 1})
        .Lathe({{3, -3}, {2, 1.5f}, {2.2f, 5}, {0, 6}}, 5);
    // The palm's trunk starts below its origin, so at height 16 it is rooted in a rock that peaks
    // at 16.4.
    DrawPalm(pen.At({0, 16, 0}).Scaled(0.7f), variant);
}

void DrawSeaArch(const ModelBuilder& pen) {
    const ModelBuilder rock = Crag(pen.Scaled({1, 1, 1.3f}), 8, 3);
    // Both ends lie at y = -5, and the two legs differ on purpose of shape: the left one climbs
    // more steeply near its shoulder than the right.
    rock.Tube({{-15, -5, 0},
               {-13, 3, 0},
               {-12.5f, 9, 0},
               {-10, 14.5f, 0},
               {-5, 18, 0},
               {1, 18.6f, 0},
               {7, 17, 0},
               {11.5f, 12.5f, 0},
               {13, 6, 0},
               {14, 1, 0},
               {16, -5, 0}},
              3.6f, 7);
    rock.MirroredX().At({17, 0, 0}).Lathe({{7, -5}, {5, 2}, {4.4f, 8}, {3, 10.5f}, {0, 11}}, 7);
    // Palms are drawn with `pen`, since `rock` would pass on its stretch along z and its jitter.
    DrawPalm(pen.At({-4, 21, 0}).Scaled(0.75f), 0);
    DrawPalm(pen.At({5, 20.4f, 0}).Scaled(0.6f), 1);
    DrawPalm(pen.At({18, 10.4f, 0}).Scaled(0.8f), 2);
}

void DrawBridgePylon(const ModelBuilder& pen, Color paint) {
    constexpr int kStays = 5;
    const ModelBuilder sides = pen.MirroredX();
    sides.Painted(kCream).At({8.4f, -4, 0}).Box({3.4f, 6, 4}, 0.4f);
    // The legs lean in until they are 0.4 from the middle with a radius of 0.6, so they merge at
    // the top, where the sphere covers the joint.
    sides.Painted(paint).Tube({{8.4f, -1, 0}, {7.6f, 12, 0}, {4.6f, 21, 0}, {0.4f, 28, 0}}, 1, 6, 0.6f);
    pen.Painted(kCream).At({0, 18, 0}).Box({11.6f, 1.1f, 1}, 0.2f);
    pen.Painted(kSunny).At({0, 28.6f, 0}).Sphere(1.3f);
    for (int i = 1; i <= kStays; ++i) {
        const float share = static_cast<float>(i) / kStays;
        // The stays start on the leg's middle stretch, whose two end points are repeated here and
        // must match the tube above. The higher a stay starts, the further it reaches: the first
        // runs from 13.8 to z = 6.8, the last from 21 to z = 34.
        const Vec3 top = Lerp(Vec3(7.6f, 12, 0), Vec3(4.6f, 21, 0), share);
        for (float way : {-1.0f, 1.0f})
            sides.Painted(kCream.Scaled(1.15f)).Tube({top, {6, -0.6f, way * 34 * share}}, 0.08f, 3);
    }
}

void DrawBigWheelStand(const ModelBuilder& pen) {
    for (float z : {-1.8f, 1.8f})
        pen.MirroredX().Painted(kLagoon).Tube({{6, -4, 1.6f * z}, {0, kBigWheelHub, z}}, 0.5f, 5);
}

void DrawBigWheel(const ModelBuilder& pen) {
    constexpr int kCabins = 12;
    constexpr float kRadius = 12;
    // Rings, spokes and axle are made around y; this quarter turn stands them up, so that the
    // wheel's axle lies along z through the origin.
    const ModelBuilder flat = pen.Turned({90, 0, 0});
    flat.Painted(kCoral).Torus(kRadius, 0.3f, 2 * kCabins, 3);
    flat.Painted(kCream).Torus(kRadius / 2, 0.2f, kCabins, 3);
    flat.Painted(kCream).Radial(kCabins).Tube({kZero, {kRadius, 0, 0}}, 0.16f, 3);
    // The axle runs from z = -2.4 to 2.4, past the stand's legs at 1.8.
    flat.Painted(kSunny).At({0, -2.4f, 0}).Cylinder(1.3f, 4.8f);
    // A loop rather than `Radial`, because neighbouring cabins differ in colour.
    for (int i = 0; i < kCabins; ++i)
        flat.Painted(kFestive[i % 4])
            .Turned({0, 360.0f / kCabins * static_cast<float>(i), 0})
            .At({kRadius, 0, 0})
            .Sphere(1.5f, 0);
}

/// Pointed towards -z, with its deck at `freeboard`.
void DrawHull(const ModelBuilder& pen, float length, float beam, float freeboard) {
    // `along` is a share of the length, `width` of the beam and `sheer` of the freeboard. All ribs
    // list their four corners in the same order, as the loft joins them corner to corner.
    const auto rib = [&](float along, float width, float sheer) {
        const float half = width * beam / 2, top = freeboard * sheer;
        return Outlines::AtDepth({{-half, top}, {half, top}, {0.6f * half, -0.6f}, {-0.6f * half, -0.6f}},
                                 along * length);
    };
    // From bow to stern. At length 24, beam 7.4 and freeboard 3.4 the bow is 0.37 wide and 4.59
    // high at z = -12.
    pen.Loft({rib(-0.5f, 0.05f, 1.35f), rib(-0.25f, 0.8f, 1.1f), rib(0.1f, 1, 1), rib(0.5f, 0.7f, 1.05f)});
}

void DrawSquareRig(const ModelBuilder& pen, float height) {
    pen.Painted(kTimber).Cone(0.35f, height, 5, 0.15f);
    DrawCloth(pen.Painted(kCoral).At({0, height, 0}), kZero, {0, -1.3f, 0}, {2.2f, -0.6f, -1.6f});
    // Foot, head and half width of the two sails, as shares of the mast's height. On a mast of 18
    // the lower sail hangs from 10.8 down to 5.4 and is 8.64 wide.
    for (const auto& [foot, head, half] : {std::tuple{0.3f, 0.6f, 0.24f}, {0.64f, 0.88f, 0.17f}}) {
        constexpr int kCloths = 5;
        const float width = 2 * half * height, each = width / kCloths, low = foot * height, high = head * height;
        pen.Painted(kTimber).At({0, high, -0.3f}).Box({width + 1, 0.25f, 0.25f});
        for (int i = 0; i < kCloths; ++i) {
            // Each strip is a thin, bellied section drawn in side view; the quarter turn points
            // its extrusion across the ship. Strips are placed by their middles, hence the half.
            pen.Painted((i % 2 == 0 ? kCream : kCoral).Scaled(1.12f))
                .At({each * (static_cast<float>(i) + 0.5f) - width / 2, 0, 0})
                .Turned({0, 90, 0})
                .Extrude({{0.4f, high}, {1.6f, (low + high) / 2}, {0.9f, low}, {1.45f, (low + high) / 2}}, each);
        }
    }
}

void DrawGalleon(const ModelBuilder& pen) {
    DrawHull(pen.Painted([](Vec3, Vec3 normal) { return normal.y > 0.7f ? kThatch : Color::Hex(0x8C5030); }), 24, 7.4f,
             3.4f);
    pen.Painted(kNavy).At({0, 4.6f, 9}).TaperedBox({5.6f, 2.8f, 6}, {1.05f, 1.1f}, {0, 0.5f});
    pen.Painted(kSunny).At({0, 6.1f, 9.5f}).Box({6.3f, 0.35f, 7});
    pen.Painted(kTimber).Tube({{0, 4, -11}, {0, 6.4f, -16}}, 0.25f, 4);
    for (float z : {-3.0f, -0.5f, 2.0f, 4.5f})
        pen.MirroredX().Painted(kSunny).At({3.1f, 2.3f, z}).Box({0.9f, 0.8f, 0.9f});
    DrawSquareRig(pen.At({0, 0, -6}), 18);
    DrawSquareRig(pen.At({0, 0, 1}), 23);
    // This mast stands on the raised stern, so its foot is lifted to 3. The other two start at 0,
    // hidden in the hull.
    DrawSquareRig(pen.At({0, 3, 8}), 14);
}

void DrawBuoy(const ModelBuilder& pen) {
    pen.Painted(Stripes(kCoral, kCream, kUp, 0.9f))
        .Lathe({{0.9f, -0.5f}, {1, 0.4f}, {0.55f, 0.9f}, {0.38f, 1.8f}, {0.2f, 2.7f}}, 6);
    pen.Painted(kSunny.Scaled(1.6f)).At({0, 2.9f, 0}).Sphere(0.35f, 0);
}

/// A pair of flukes that spread along x and trail along z.
void DrawFlukes(const ModelBuilder& pen) {
    // Half the shape, drawn upright from x = 0, laid flat and mirrored, so the two halves join in
    // the middle.
    pen.MirroredX().Turned({90, 0, 0}).Extrude({{0, -0.4f}, {0.7f, 0}, {1.1f, 0.8f}, {0, 0.45f}}, 0.14f);
}

void DrawWhale(const ModelBuilder& pen) {
    const ModelBuilder skin =
        pen.Painted([](Vec3, Vec3 normal) { return normal.y < -0.1f ? kCream : Color::Hex(0x4C6CD8); });
    skin.At({0, 1, -2}).Scaled({3.4f, 3.2f, 5.6f}).Sphere(1);
    // The tail begins at z = 1, well inside the body, which reaches to 3.6, so no seam opens
    // between them.
    skin.Tube({{0, 0.4f, 1}, {0, 0.6f, 5}, {0, 2.2f, 7.6f}, {0, 4.6f, 8.6f}}, 2.4f, 6, 0.6f);
    DrawFlukes(skin.At({0, 4.9f, 8.7f}).Turned({-55, 0, 0}).Scaled(2.8f));
    pen.MirroredX().Painted(kNavy).At({2.5f, 1.9f, -4.9f}).Sphere(0.35f, 0);
    const ModelBuilder spout = pen.Painted(Color(1.1f, 1.25f, 1.35f)).At({0, 4, -3.4f});
    spout.Radial(5).Tube({kZero, {0.3f, 3, 0}, {1.2f, 4.4f, 0}, {2.3f, 3.9f, 0}}, 0.14f, 4, 0.5f);
}

void DrawDolphins(const ModelBuilder& pen) {
    // `Radial` repeats around y. Turning before it and back after it makes the three copies go
    // around z instead, so they form an upright ring of radius 5, with two of them at y = -2.5.
    const ModelBuilder flat = pen.Turned({90, 0, 0}).Radial(3).Turned({-90, 0, 0});
    const ModelBuilder dolphin = flat.Painted(Color::Hex(0x7CA4E0)).At({0, 5, 0}).Turned({0, 90, 0});
    const auto rib = [](float z, float radius) {
        // Lowers each rib by a tenth of its squared distance, which arches the back. At z = 2.2
        // the drop is 0.48, so the tail flukes below are set at y = -0.5; a different bend needs
        // them moved.
        return Outlines::AtDepth(Outlines::Circle(radius, 6), z, {0, -0.1f * z * z});
    };
    dolphin.Loft(
        {rib(-2.5f, 0.1f), rib(-1.9f, 0.2f), rib(-1.5f, 0.52f), rib(-0.4f, 0.68f), rib(1, 0.45f), rib(2.2f, 0.12f)});
    // The turn lines the fin's profile up with the body, and its base lies under the skin.
    dolphin.Turned({0, -90, 0}).Extrude({{-0.5f, 0.5f}, {0.6f, 1.4f}, {0.5f, 0.4f}}, 0.14f);
    DrawFlukes(dolphin.At({0, -0.5f, 2.2f}).Turned({25, 0, 0}));
    DrawFlukes(dolphin.At({0, -0.35f, -0.9f}).Scaled(1.2f));
}

}  // namespace

Model Palm(int variant) {
    return Model::Of("Palm", DrawPalm, variant);
}

Model Parasol(Color cloth) {
    return Model::Of("Parasol", DrawParasol, cloth);
}

Model BeachHut(Color paint) {
    return Model::Of("BeachHut", DrawBeachHut, paint);
}

Model LifeguardTower() {
    return Model::Of("LifeguardTower", DrawLifeguardTower);
}

Model Sandcastle() {
    return Model::Of("Sandcastle", DrawSandcastle);
}

Model Lighthouse() {
    return Model::Of("Lighthouse", DrawLighthouse);
}

Model StiltHut() {
    return Model::Of("StiltHut", DrawStiltHut);
}

Model SeaStack(int variant) {
    return Model::Of("SeaStack", DrawSeaStack, variant);
}

Model SeaArch() {
    return Model::Of("SeaArch", DrawSeaArch);
}

Model BridgePylon(Color paint) {
    return Model::Of("BridgePylon", DrawBridgePylon, paint);
}

Model BigWheelStand() {
    return Model::Of("BigWheelStand", DrawBigWheelStand);
}

// Separate from its stand and centred on the axle, so turning this model about z spins it in
// place.
Model BigWheel() {
    return Model::Of("BigWheel", DrawBigWheel);
}

Model Galleon() {
    return Model::Of("Galleon", DrawGalleon);
}

Model Buoy() {
    return Model::Of("Buoy", DrawBuoy);
}

Model Whale() {
    return Model::Of("Whale", DrawWhale);
}

Model Dolphins() {
    return Model::Of("Dolphins", DrawDolphins);
}

}  // namespace vantrel::Models
