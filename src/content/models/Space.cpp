/*
 * Builds each space model from simple shapes: a public function hands Model::Of a name, a Draw
 * function and that function's arguments, and the Draw function paints and places shapes through
 * the pen. Painted, Turned, At and the like return a further pen and leave the one they are called
 * on as it was, so a stored pen can start several parts. Angles are in degrees, and each step
 * works in the frame left by the steps before it, so Turned followed by At swings a part round the
 * origin.
 */
#include "content/models/Space.h"

#include "engine/math/Random.h"

namespace vantrel::Models {
namespace {

constexpr Color kHull = Color::Hex(0xF0F0FC);
constexpr Color kFrame = Color::Hex(0x4C48A0);
constexpr Color kPanel = Color::Hex(0x2C6CF0);
constexpr Color kSignal = Color::Hex(0xFF5060);
constexpr Color kFoil = Color::Hex(0xFFC030);
constexpr Color kCyanLight{0.6f, 2.8f, 2.8f};
constexpr Color kGoldLight{3.0f, 2.1f, 0.5f};

/// A unit globe of rings of latitude, so that bands of colour have clean edges.
void DrawGlobe(const ModelBuilder& pen) {
    constexpr int kRings = 13, kSides = 22;
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float angle = kPi * static_cast<float>(ring) / kRings;
        // The poles get a radius of exactly 0, because the sine of a float pi isn't quite 0 and
        // would leave a pinhole or a negative radius at the top.
        profile.emplace_back(ring % kRings == 0 ? 0 : std::sin(angle), -std::cos(angle));
    }
    pen.Lathe(profile, kSides);
}

void DrawGasGiant(const ModelBuilder& pen, Color light, Color dark) {
    // Halving and shifting the sine keeps the blend between 0 and 1. It depends on height alone,
    // so the bands run level; from pole to pole the sine passes through 22 radians, about three
    // and a half cycles.
    DrawGlobe(pen.Painted([=](Vec3, Vec3 normal) { return Lerp(dark, light, 0.5f + 0.5f * std::sin(11 * normal.y)); }));
}

void DrawRingedPlanet(const ModelBuilder& pen, Color light, Color dark, Color rings) {
    DrawGasGiant(pen, light, dark);
    // Gaps of 0.04 and 0.08 part the three rings. Each is a closed wedge, sharp at the inner edge
    // and 0.01 thick at the outer one, so it has a face on both sides.
    for (const auto& [inner, outer, shade] : {std::tuple{1.3f, 1.5f, 1.0f}, {1.54f, 1.85f, 1.3f}, {1.93f, 2.05f, 0.9f}})
        pen.Painted(rings.Scaled(shade)).Lathe({{inner, 0}, {outer, -0.005f}, {outer, 0.005f}, {inner, 0}}, 32);
}

void DrawBluePlanet(const ModelBuilder& pen) {
    pen.Mottled(0.03f)
        .Painted([](Vec3, Vec3 n) {
            // Sines within sines bend the coastlines. The sum stays between -2.5 and 2.5, which
            // bounds the ice edge below.
            const float land = std::sin(4 * n.x + 2 * std::sin(5 * n.y)) +
                               std::sin(4.5f * n.z + 2 * std::sin(4 * n.x + 1)) + 0.5f * std::sin(6 * n.y);
            // Ice is tested first, so it covers land and sea alike. High land draws the edge
            // towards the equator: at a land value of 2 ice starts at a height of 0.82, at -2 only
            // at 0.98.
            if (std::abs(n.y) + 0.04f * land > 0.9f) return kHull;
            // Above 0.55 lies land, from 0.2 to 0.55 a strip of paler water along the coast, and
            // below that the deep sea.
            return Color::Hex(land > 0.55f ? 0x5CD860 : land > 0.2f ? 0x40C4F0 : 0x2480F0);
        })
        .Sphere(1, 3);
}

void DrawMoon(const ModelBuilder& pen, Color rock) {
    constexpr int kCraters = 14;
    RandomStream random;
    pen.Painted(rock).Mottled(0.03f).Sphere(1, 2);
    for (int i = 0; i < kCraters; ++i) {
        const float turn = static_cast<float>(i), size = random.Range(0.12f, 0.26f);
        // Equal steps in height give each crater an equal share of the sphere, and the turn of
        // 137.5 degrees, the golden angle, keeps them from lining up. The added half keeps them
        // off the poles: the first lies about 22 degrees from one, the last as far from the other.
        const float fromPole = std::acos(1 - 2 * (turn + 0.5f) / kCraters) / kDegToRad;
        // Starts a little under the surface, so that the foot of the rim isn't left hanging. The
        // widest rim ends 0.338 from its axis, where the unit sphere has sunk to 0.941; the foot
        // is at 0.94.
        const ModelBuilder crater = pen.Turned({fromPole, 137.5f * turn, 0}).At({0, 0.93f, 0});
        crater.Painted(rock.Scaled(1.04f))
            .Lathe({{1.3f * size, 0.01f}, {size, 0.07f}, {0.8f * size, 0.04f}, {1.3f * size, 0.01f}}, 7);
        // The floor ends at 0.066, just below the rim's crest at 0.07, and hides the rim's inner
        // slope.
        crater.Painted(rock.Scaled(0.8f)).Cone(0.95f * size, 0.066f, 7, 0.88f * size);
    }
}

void DrawAsteroid(const ModelBuilder& pen, Color rock, int variant) {
    const ModelBuilder stone = pen.Painted(rock).Mottled(0.1f).Jittered(0.2f, variant);
    stone.Scaled({1.15f, 0.85f, 0.95f}).Sphere(1, 0);
    // Odd variants have a second lump overlapping the first. A negative odd variant has none, as
    // its remainder is -1.
    if (variant % 2 == 1) stone.At({0.7f, 0.4f, 0}).Sphere(0.65f, 0);
}

void DrawCrystalAsteroid(const ModelBuilder& pen, Color crystal) {
    // An even variant, so that the crystals grow from a single lump.
    DrawAsteroid(pen, kFrame, 2);
    // The crystals start at the centre of the rock and are widest 1.3 out, beyond its longest
    // half-axis of 1.15, so their lower ends are buried. The third points almost opposite to the
    // first.
    for (const Vec3& angles : {Vec3(0, 0, 10), Vec3(20, 0, -35), Vec3(160, 0, 30)})
        pen.Painted(crystal.Scaled(2.4f)).Turned(angles).Lathe({{0, 0}, {0.3f, 1.3f}, {0, 1.8f}}, 4);
}

void DrawStarGate(const ModelBuilder& pen, Color light) {
    constexpr float kRadius = 12;
    // Lays the y axis, about which Torus and Radial work, along z.
    const ModelBuilder flat = pen.Turned({90, 0, 0});
    flat.Painted(light.Scaled(2.6f)).Torus(kRadius, 0.48f, 24, 3);
    flat.Painted(kFrame).Radial(6).At({0, 0, kRadius + 0.5f}).Box({3, 1.4f, 1.3f});
    flat.Painted(kHull.Scaled(2)).Radial(6).At({0, 0, kRadius + 1.1f}).Turned({90, 0, 0}).Cone(0.6f, 1.4f, 3);
}

void DrawSolarWing(const ModelBuilder& pen) {
    pen.Painted(kHull).Tube({kZero, {9.6f, 0, 0}}, 0.16f, 3);
    for (float x : {3.8f, 6.1f, 8.4f}) pen.Painted(kPanel.Scaled(1.5f)).At({x, 0, 0}).Box({2.05f, 3.6f, 0.14f});
}

void DrawSpaceStation(const ModelBuilder& pen) {
    const ModelBuilder flat = pen.Turned({90, 0, 0});
    flat.Painted(kHull).Torus(23, 2.4f, 24, 6);
    flat.Painted(kCyanLight).Torus(15, 0.4f, 24, 3);
    flat.Painted(kGoldLight).Radial(24).At({0, -2.2f, 22.9f}).Box({1.6f, 0.6f, 0.9f});
    const ModelBuilder spokes = flat.Radial(6);
    // The spokes run on to 22, inside the rim, whose tube begins at 20.6, so no joint shows.
    spokes.Painted(kFrame).Tube({{15, 0, 0}, {22, 0, 0}}, 0.7f, 5);
    spokes.Painted(kSignal).At({23, 0, 0}).Box({6, 6, 4}, 0.8f);
    // The second quarter turn makes the panels face along the z axis; without it they would be
    // seen edge-on from the road.
    DrawSolarWing(spokes.At({24.5f, 0, 0}).Turned({90, 0, 0}));
}

void DrawSatellite(const ModelBuilder& pen) {
    pen.Painted(kFoil).Box({3, 4, 3}, 0.4f);
    DrawSolarWing(pen.MirroredX());
    const ModelBuilder dish = pen.At({0, 2, 0}).Turned({-35, 0, 0});
    // The profile climbs the outside to the lip at 2.5 and returns down the inside, which gives
    // the dish a thickness.
    dish.Painted(kHull).Lathe({{0, 0}, {1.6f, 0.6f}, {2.5f, 1.6f}, {1.4f, 0.85f}, {0, 0.5f}}, 10);
    dish.Painted(kFrame).Cylinder(0.1f, 3, 3);
    dish.Painted(kSignal.Scaled(3)).At({0, 3.1f, 0}).Sphere(0.4f, 0);
}

void DrawSaucer(const ModelBuilder& pen) {
    pen.Painted(Color::Hex(0xC0C4F0)).Lathe({{2.4f, -1.4f}, {6, -0.2f}, {6, 0.2f}, {2.8f, 1.3f}}, 12);
    // The dome's foot is narrower and lower than the hull's upper opening, 2.7 at 1.2 against 2.8
    // at 1.3, so the seam is covered.
    pen.Painted(Color(0.5f, 1.9f, 0.9f)).Lathe({{2.7f, 1.2f}, {2.3f, 2.6f}, {1.2f, 3.5f}, {0, 3.7f}}, 12);
    pen.Painted(kCyanLight).Lathe({{0, -2.1f}, {1.6f, -1.8f}, {2, -1.3f}}, 12);
    pen.Painted(kGoldLight).Radial(6).At({5.7f, 0, 0}).Sphere(0.65f, 0);
}

void DrawMoonRocket(const ModelBuilder& pen) {
    // The limits match the profile's points at -3 and 4.5, so no face straddles two colours.
    pen.Painted([](Vec3 centre, Vec3) { return centre.y > 4.5f || centre.y < -3 ? kSignal : kHull; })
        .Lathe({{1.4f, -4}, {1.9f, -3}, {2.4f, 0}, {2.3f, 2.5f}, {1.8f, 4.5f}, {1, 6.5f}, {0, 8}}, 10);
    pen.Painted(kSignal).Radial(4).Extrude({{2, -0.5f}, {4, -3}, {4.2f, -6}, {1.5f, -3.4f}}, 0.35f);
    const ModelBuilder porthole = pen.Radial(2).At({0, 2, -2}).Turned({-90, 0, 0});
    porthole.Painted(kFrame).Cylinder(1.15f, 0.45f);
    // Longer than the frame by 0.1, so that the pane stands proud of it and isn't hidden.
    porthole.Painted(kCyanLight).Cylinder(0.8f, 0.55f);
    pen.Painted(Color(3.0f, 1.3f, 0.3f)).Lathe({{0, -12}, {1.6f, -5.8f}, {1.1f, -4}}, 6);
}

void DrawComet(const ModelBuilder& pen, Color glow) {
    pen.Painted(kWhite.Scaled(3)).Sphere(1.9f, 1);
    // The tail's base, 1.8 wide at the origin, is hidden inside the head of radius 1.9.
    pen.Painted(glow.Scaled(2.6f)).Cone(1.8f, 40, 6);
    pen.Painted(glow.Scaled(1.7f)).Radial(3).Tube({{1, 0, 0}, {2.8f, 8, 0}, {3.6f, 24, 0}}, 0.9f, 3, 0.02f);
}

void DrawGoldStar(const ModelBuilder& pen) {
    // The end outlines are tiny stars, not single points, so all three have the same corners for
    // Loft to join.
    pen.Painted(kFoil.Scaled(1.9f))
        .Loft({Outlines::AtDepth(Outlines::Star(0.02f, 0.01f, 5), -0.8f),
               Outlines::AtDepth(Outlines::Star(2.5f, 1.2f, 5), 0),
               Outlines::AtDepth(Outlines::Star(0.02f, 0.01f, 5), 0.8f)});
}

void DrawAstronaut(const ModelBuilder& pen) {
    const ModelBuilder suit = pen.Painted(kHull.Scaled(1.15f));
    suit.Box({2.6f, 3, 2}, 0.5f);
    suit.At({0, 2.7f, 0}).Sphere(1.6f);
    // The visor reaches 0.1 further forward than the helmet, so just a patch of it shows at the
    // front, which is -z.
    pen.Painted(kFoil.Scaled(1.6f)).At({0, 2.75f, -0.75f}).Scaled({1.15f, 0.9f, 0.95f}).Sphere(1);
    pen.Painted(kFrame).At({0, 0.4f, 1.4f}).Box({2.3f, 3, 1.2f}, 0.3f);
    pen.Painted(kCyanLight).At({0, 0.2f, -1}).Box({1.1f, 0.7f, 0.3f});
    // Each limb starts inside the body and ends where its glove or boot goes; the first is the
    // raised arm. A limb needs at least one point, as back() is called on it.
    const std::vector<Vec3> limbs[] = {{{1, 0.9f, 0}, {2.5f, 1.3f, 0}, {3.1f, 2.8f, -0.3f}},
                                       {{-1, 0.9f, 0}, {-2.4f, 0.3f, 0}, {-3, -0.8f, -0.6f}},
                                       {{0.6f, -1, 0}, {1.1f, -2.4f, -0.7f}, {1.2f, -3.7f, 0}},
                                       {{-0.6f, -1, 0}, {-0.9f, -2.6f, -0.2f}, {-1.4f, -3.8f, 0.6f}}};
    for (const auto& limb : limbs) {
        suit.Tube(limb, 0.6f);
        pen.Painted(kSignal).At(limb.back()).Sphere(0.8f, 0);
    }
}

}  // namespace

Model GasGiant(Color light, Color dark) {
    // The arguments follow the order of the Draw function's parameters. Both are colours, so a
    // swap would compile and reverse the bands.
    return Model::Of("GasGiant", DrawGasGiant, light, dark);
}

Model RingedPlanet(Color light, Color dark, Color rings) {
    return Model::Of("RingedPlanet", DrawRingedPlanet, light, dark, rings);
}

Model BluePlanet() {
    return Model::Of("BluePlanet", DrawBluePlanet);
}

Model Moon(Color rock) {
    return Model::Of("Moon", DrawMoon, rock);
}

Model Asteroid(Color rock, int variant) {
    return Model::Of("Asteroid", DrawAsteroid, rock, variant);
}

Model CrystalAsteroid(Color crystal) {
    return Model::Of("CrystalAsteroid", DrawCrystalAsteroid, crystal);
}

Model StarGate(Color light) {
    return Model::Of("StarGate", DrawStarGate, light);
}

Model SpaceStation() {
    return Model::Of("SpaceStation", DrawSpaceStation);
}

Model Satellite() {
    return Model::Of("Satellite", DrawSatellite);
}

Model Saucer() {
    return Model::Of("Saucer", DrawSaucer);
}

Model MoonRocket() {
    return Model::Of("MoonRocket", DrawMoonRocket);
}

Model Comet(Color glow) {
    return Model::Of("Comet", DrawComet, glow);
}

Model GoldStar() {
    return Model::Of("GoldStar", DrawGoldStar);
}

Model Astronaut() {
    return Model::Of("Astronaut", DrawAstronaut);
}

}  // namespace vantrel::Models
