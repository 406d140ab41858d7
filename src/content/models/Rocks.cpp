/*
 * Builds rocks and ice from coarse spheres, spun profiles and lofted rings, roughened by jitter.
 * Colour mostly comes from painters, functions that pick it from a face's centre and normal, so
 * one shape can serve several materials: `DrawArch` sets no paint and takes it from the pen,
 * sandstone or `Ice`. `variant` feeds the jitter and the random streams, and in places also a
 * bearing, a height or the first layer.
 */
#include "content/models/Rocks.h"

#include "engine/math/Random.h"

namespace vantrel::Models {
namespace {

constexpr Color kSnow = Color::Hex(0xF4F9FF);
constexpr Color kDeepIce = Color::Hex(0x3FA9EE);
constexpr Color kPaleIce = Color::Hex(0xA8ECFF);
constexpr std::array kStrata{Color::Hex(0xD9683A), Color::Hex(0xC44E32), Color::Hex(0xF0A262), Color::Hex(0xD45C36),
                             Color::Hex(0xE8824A), Color::Hex(0xF6C58A), Color::Hex(0xCC5636)};

void DrawCappedRock(const ModelBuilder& pen, Color stone, Color cap, int variant) {
    const ModelBuilder rock = pen.Mottled(0.06f).Jittered(0.2f, variant).Painted([=](Vec3, Vec3 normal) {
        // Faces tilted less than about 53 degrees from level take the cap's colour.
        return normal.y > 0.6f ? cap : stone;
    });
    rock.At({0, 0.3f, 0}).Scaled({1.2f, 0.95f, 1}).Sphere(1, 0);
    rock.At({1.2f, 0.1f, -0.5f}).Sphere(0.55f, 0);
}

/// Spins a profile, and gives each of its steps the colour of another layer of sandstone.
void DrawStrata(const ModelBuilder& pen, const std::vector<Vec2>& profile, int sides, int firstLayer) {
    // Capturing by reference works because the painter is used up before this function returns.
    const auto paint = [&](Vec3 centre, Vec3) {
        // Counts the profile points below the face. In the hoodoo a face between heights 2 and 5
        // has two below it, so variant 0 gives it `kStrata[2]`. Callers must not lift the pen or
        // stretch it upwards, or profile and model heights would differ.
        const auto layer = std::ranges::count_if(profile, [&](Vec2 step) { return step.y < centre.y; });
        return kStrata[(layer + firstLayer) % kStrata.size()];
    };
    pen.Mottled(0.04f).Painted(paint).Lathe(profile, sides);
}

void DrawHoodoo(const ModelBuilder& pen, int variant) {
    DrawStrata(pen.Jittered(0.3f, variant),
               {{4.4f, -2}, {2.7f, 2}, {2.2f, 5}, {2.5f, 6.5f}, {1.6f, 9.5f}, {1.9f, 11}, {0.9f, 13.5f}}, 6, variant);
    // The cap stone spans heights 12.8 to 16, so it sinks 0.7 into the spire, whose profile ends
    // at 13.5.
    pen.Painted(kStrata[1])
        .Mottled(0.05f)
        .Jittered(0.3f, variant)
        .At({0.2f, 14.4f, 0})
        .Scaled({2.9f, 1.6f, 2.4f})
        .Sphere(1, 0);
}

void DrawButte(const ModelBuilder& pen, int variant) {
    const ModelBuilder rock = pen.Jittered(0.9f, variant);
    DrawStrata(rock.Scaled({1, 1, 0.85f}),
               {{32, -10}, {16, 10}, {14, 17}, {14.4f, 20}, {12.6f, 28}, {13, 31}, {11.6f, 38}, {9.5f, 40}}, 8, 0);
    // 28, 32 or 36 tall, repeating every three variants.
    const float spire = 28 + 4 * static_cast<float>(variant % 3);
    // Turning before the shift swings the side spire around the butte, 70 degrees further for each
    // variant.
    DrawStrata(rock.Turned({0, 70 * static_cast<float>(variant), 0}).At({18, 0, 0}),
               {{9, -6}, {4.4f, 10}, {3.6f, 17}, {3.9f, 20}, {2.4f, spire}}, 5, 0);
}

/// A rough bow over the road that thickens towards its feet.
void DrawArch(const ModelBuilder& pen) {
    constexpr int kSteps = 14;
    constexpr Vec2 kReach{15, 21};
    std::vector<ModelBuilder::Ring> rings;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi * static_cast<float>(step) / kSteps, rise = std::sin(angle);
        const Vec3 outwards(std::cos(angle), rise, 0);
        // The feet stand at x = 15 and -15, y = -3, and the crown at 24 - 3 = 21. The factor with
        // `rise` widens the shoulders: halfway up the angle, x is 12.3 instead of 10.6.
        const Vec3 centre(kReach.x * outwards.x * (1 + 0.22f * rise), (kReach.y + 3) * rise - 3, 0);
        ModelBuilder::Ring& ring = rings.emplace_back();
        // The radius falls from 5.2 at the feet to 2.3 at the crown. `abs` is needed because the
        // sine of a rounded pi can come out just below zero, and its square root would be NaN.
        for (const Vec2& corner : Outlines::Circle(Lerp(5.2f, 2.3f, std::sqrt(std::abs(rise))), 6))
            ring.push_back(centre + outwards * corner.x + kForward * corner.y * 1.3f);
    }
    pen.Mottled(0.04f).Jittered(0.5f).Loft(rings);
}

void DrawStoneArch(const ModelBuilder& pen) {
    // Bands 4 high. Adding 7, the number of strata, leaves the order alone but keeps heights below
    // zero positive: y = -3 gives layer 6. A negative int would turn into a huge unsigned number
    // at `%`.
    DrawArch(pen.Painted([](Vec3 centre, Vec3) { return kStrata[FloorToInt(centre.y / 4 + 7) % kStrata.size()]; }));
}

/// Paler the higher it is, and snowed on where it is level.
ModelBuilder Ice(const ModelBuilder& pen, float height) {
    // The painter leaves with the returned pen, so it must hold `height` by value.
    return pen.Mottled(0.07f).Painted([=](Vec3 centre, Vec3 normal) {
        return normal.y > 0.62f ? kSnow : Lerp(kDeepIce, kPaleIce, InverseLerp(0, height, centre.y));
    });
}

void DrawIceArch(const ModelBuilder& pen) {
    DrawArch(Ice(pen, 26));
    RandomStream random;
    for (float x = -10; x <= 10; x += 1.8f) {
        // The roots follow the arch's underside, from 19.8 in the middle to 15.6 at x = -10. The
        // half turn makes the cones hang, and at the crown they start about 1 inside the ice.
        pen.Painted(kPaleIce)
            .At({x, 19.8f - 0.042f * x * x, random.Range(-1.5f, 1.5f)})
            .Turned({180, 0, 0})
            .Cone(0.6f, random.Range(2.5f, 4.6f), 4);
    }
}

void DrawIceShards(const ModelBuilder& pen, int variant) {
    RandomStream random(variant + 1);
    const std::vector<Vec2> crystal{{0.55f, -1}, {0.9f, 4.2f}, {0, 6}};
    Ice(pen, 5).Turned({6, 0, 4}).Lathe(crystal, 5);
    // Bearings 120 degrees apart that stray by at most 30 stay at least 60 apart. The shift
    // follows the turn, so each crystal steps out along its own bearing before it tilts.
    for (float bearing : {0.0f, 120.0f, 240.0f}) {
        Ice(pen, 4)
            .Turned({0, bearing + random.Range(-30.0f, 30.0f), 0})
            .At({0, 0, 0.6f})
            .Turned({random.Range(22.0f, 40.0f), 0, 0})
            .Scaled(random.Range(0.45f, 0.75f))
            .Lathe(crystal, 4);
    }
}

void DrawSerac(const ModelBuilder& pen, int variant) {
    const ModelBuilder ice = Ice(pen, 12).Jittered(0.7f, variant);
    ice.Lathe({{6.4f, -5}, {5.8f, 4}, {5.2f, 10.5f}, {3.4f, 12.2f}, {0, 12.6f}}, 6);
    ice.At({5.5f, 0, -2}).Lathe({{4.2f, -5}, {3.4f, 5.5f}, {2, 6.8f}, {0, 7}}, 5);
}

void DrawSnowHeap(const ModelBuilder& pen) {
    // Blue at the foot, or it could not be told from the flat snow around it.
    pen.Painted(
           [](Vec3 centre, Vec3) { return Lerp(Color::Hex(0x86B4F0), kSnow, InverseLerp(-0.2f, 0.75f, centre.y)); })
        .Mottled(0.05f)
        .Jittered(0.03f)
        .Lathe({{0.54f, -0.2f}, {0.46f, 0.3f}, {0.36f, 0.65f}, {0.2f, 0.92f}, {0, 1}}, 9);
}

}  // namespace

// A plain rock is a capped one whose cap is its own stone, a little brighter.
Model Rock(Color stone, int variant) {
    return CappedRock(stone, stone.Scaled(1.08f), variant);
}

Model CappedRock(Color stone, Color cap, int variant) {
    return Model::Of("Rock", DrawCappedRock, stone, cap, variant);
}

Model Hoodoo(int variant) {
    return Model::Of("Hoodoo", DrawHoodoo, variant);
}

Model Butte(int variant) {
    return Model::Of("Butte", DrawButte, variant);
}

Model StoneArch() {
    return {"StoneArch", DrawStoneArch};
}

Model IceArch() {
    return {"IceArch", DrawIceArch};
}

Model IceShards(int variant) {
    return Model::Of("IceShards", DrawIceShards, variant);
}

Model Serac(int variant) {
    return Model::Of("Serac", DrawSerac, variant);
}

Model SnowHeap() {
    return {"SnowHeap", DrawSnowHeap};
}

}  // namespace vantrel::Models
