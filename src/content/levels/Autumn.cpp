/// 620 m down a golden valley at dusk, twice across its river and over the lake that it feeds.

#include "content/levels/Clouds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/Water.h"

namespace vantrel {
namespace {

using Shape = Landform::Shape;
using Footing = RoadStretch::Footing;
using LevelDescriptions::kRiverLevel;

// The two lowest bands are set relative to the river's level, so the shore colours follow the
// water if that level changes, while the higher bands stay at fixed heights.
GroundStyle Ground() {
    constexpr Color kRock = Color::Hex(0x9A7480);
    GroundStyle ground;
    // The bands are listed in order of rising height; a new one has to go in at its place in that
    // order.
    ground.palette.bands = {
        {kRiverLevel + 0.4f, Color::Hex(0xC8A47C), Color::Hex(0xB08C70)},
        {kRiverLevel + 1.6f, Color::Hex(0xB8BC40), Color::Hex(0xA89044)},
        {3, Color::Hex(0xE4BC3C), Color::Hex(0xC08C3C)},
        {14, Color::Hex(0xE8962E), Color::Hex(0xC06C38), 44},
        {34, Color::Hex(0xC85A38), kRock, 44},
        {60, Color::Hex(0x9C5C70), kRock},
    };
    ground.palette.bandWobble = 0.6f;
    ground.palette.detail[3] = {Color::Hex(0xE8862C), 0.7f, true};
    ground.dust = Color::Hex(0xE8962E);
    ground.width = 230;
    // The curve dips slightly below zero near its start, then climbs to 1.5 at 0.3 and to 9 at its
    // far end, which makes the road run along the bottom of a valley.
    ground.profile = Curve::Smooth({{0.1f, -0.2f}, {0.3f, 1.5f}, {1, 9}});
    ground.ranges = {{Shape::Hill, 56, 32, 17}, {Shape::Peak, 96, 46, 52}};
    ground.facetSize = 3.8f;
    ground.seed = 11;
    return ground;
}

// Course points give z, then x, then an optional width. The river is at x = 0 at z 124, 365 and
// 530, which is where it passes under the road, and the width of 54 at z 365 makes the lake. These
// places must stay within the bridge stretches of Autumn(), which run from z 88 to 160, 288 to 440
// and 496 to 564.
River TheRiver() {
    return {.level = kRiverLevel,
            .course = {{-130, 70, 20},
                       {-70, 52, 30},
                       {-30, 33, 32},
                       {10, 23},
                       {60, 21, 16},
                       {90, 20, 20},
                       {124, 0, 18},
                       {158, -21},
                       {220, -23},
                       {280, -22},
                       {320, -10, 34},
                       {365, 0, 54},
                       {410, 10, 34},
                       {445, 22},
                       {500, 22},
                       {530, 0, 18},
                       {562, -22},
                       {640, -25},
                       {740, -40}},
            .falls = {{190, -25, -40}},
            .style = {.deep = Color::Hex(0x1C7CC8),
                      .shallow = Color::Hex(0x50CCDC),
                      .shoreDepth = 2.6f,
                      .waveHeight = 0.06f,
                      .reflectivity = 0.45f,
                      .flow = {0, 1.6f}}};
}

}  // namespace

// Gathers the whole level as data. Positions along the road are world z throughout, so the route,
// stretches, ramps, river course and the props in AutumnScenery have to be moved together.
LevelDescription LevelDescriptions::Autumn() {
    // A stretch holds from its z until the next one begins: the second bridge starts railed at
    // 288, loses its rails at 384 and ends at 440. Both ramps, at z 108 and 304, lie on railed
    // bridge road. The dressings mix objects that carry settings, such as Clouds, with the plain
    // function AutumnScenery.
    return {
        .name = "Autumn",
        .route = {{0, -0.6f, 100},
                  {-1, -0.4f, 180},
                  {-6, 0.8f, 260},
                  {-14, -1.2f, 350},
                  {-19, -0.8f, 440},
                  {-16, 0.2f, 530},
                  {-10, -0.5f, 620}},
        .road = {.width = 10.5f,
                 .surface = Color::Hex(0x7C7484),
                 .markings = Color::Hex(0xFFF0D0),
                 .kerb = Color::Hex(0xD23C32),
                 .verge = Color::Hex(0xC4A088),
                 .rail = Color::Hex(0xC88A50),
                 .post = Color::Hex(0x7C4C38),
                 .accent = Color::Hex(0x1C8C8C),
                 .pierDepth = 8,
                 .shader = "Road/Leafy"},
        .stretches = {{88, true, Footing::Bridge},
                      {160, true},
                      {232, false},
                      {288, true, Footing::Bridge},
                      {384, false, Footing::Bridge},
                      {440, false},
                      {496, true, Footing::Bridge},
                      {564, true}},
        .ramps = {{.z = 108, .length = 10, .height = 0.8f}, {.z = 304, .length = 10, .height = 1.1f}},
        .ground = Ground(),
        .sky = {.top = Color::Hex(0x4C40C4),
                .horizon = Color::Hex(0xFFB078),
                .bottom = Color::Hex(0xE89870),
                .sun = Color::Hex(0xFFC27C),
                .sunIntensity = 0.56f,
                .sunElevation = 35,
                .sunBearing = -128,
                .ambientSky = {0.64f, 0.6f, 0.76f},
                .ambientGround = {0.68f, 0.54f, 0.56f},
                .fogStart = 120,
                .fogEnd = 260,
                .bloom = 0.8f},
        .car = CarKind::HotRod,
        .ambience = &Synth::Ambiences::kAutumn,
        .slingshotForces = {2400, 3400, 10500, 15500, 17000, 18500},
        .dressings = {TheRiver(), Clouds{.color = {1.25f, 0.92f, 0.8f}, .spacing = 56}, AutumnScenery},
    };
}

}  // namespace vantrel
