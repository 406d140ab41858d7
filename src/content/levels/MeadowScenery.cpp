/// Farmland on a fair day: a farmyard behind the start, a ford, two windmills, an orchard, a lake and a village.

#include "content/levels/Balloons.h"
#include "content/levels/Birds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/LevelScene.h"
#include "content/levels/MovingProps.h"
#include "content/levels/Pond.h"
#include "content/levels/Props.h"
#include "content/levels/Scatter.h"
#include "content/models/Buildings.h"
#include "content/models/Figures.h"
#include "content/models/Rocks.h"
#include "content/models/Trees.h"

namespace vantrel {
namespace {

using namespace Models;
using Channel = GroundPatches::Channel;

constexpr Color kLeaf = Color::Hex(0x44B03C);
constexpr Color kLime = Color::Hex(0x8CCB34);
constexpr Color kDarkLeaf = Color::Hex(0x2A9450);
constexpr Color kBlossom = Color::Hex(0xFFA8CC);
constexpr Color kRed = Color::Hex(0xF0483C);
constexpr Color kYellow = Color::Hex(0xFFD02E);
constexpr Color kBlue = Color::Hex(0x2E8CF0);
constexpr Color kPlaster = Color::Hex(0xFFF0D0);
/// Red is the shores and yards, green the wheat, blue the lavender.
constexpr Vec3 kOffAllPatches(-2);

/// The road crosses the pond on a causeway: a car that runs out of speed at the bottom of the dip rests on dry road.
float PondLevel(const LevelScene& scene) {
    // The route passes z = 84 at a height of -1.9, so the water lies at about -2.4. The pond, its
    // sailboats and the reeds all take their height from here and stay together if the road is
    // raised or lowered.
    return scene.RoadPoint(84).y - 0.5f;
}

void AddWaterAndFields(LevelScene& scene) {
    // Places are given as z, then x, then the size across and along the road. This pond reaches
    // from z 46 to 122, where the first ramp begins.
    Pond{{84, 0, {110, 76}}, PondLevel(scene)}(scene);
    Pond{{238, 32, {56, 76}}, scene.RoadPoint(238).y - 1}(scene);
    // The first three patches are the shores of the two ponds. The others lie under buildings that
    // AddLandmarks places, such as the barn at -35 and the windmill at 140, so a building that
    // moves needs its patch moved too.
    GroundPatches{Channel::Red,
                  {{84, -20, {54, 54}},
                   {84, 18, {46, 50}},
                   {238, 27, {44, 62}},
                   {-33, 29, {22, 22}},
                   {140, -23, {17, 19}},
                   {48, 18, {14, 15}},
                   {310, 23, {17, 19}},
                   {366, -20, {18, 54}},
                   {374, 20, {18, 40}}}}(scene);
    // The first field spans x 13 to 53 and z 119 to 173, which puts the hay bales at 124 and 158
    // along its near edge.
    GroundPatches{Channel::Green, {{146, 33, {40, 54}}, {272, -36, {44, 56}}, {-62, 58, {44, 34}}}}(scene);
    GroundPatches{Channel::Blue, {{204, -34, {40, 44}}, {450, 34, {40, 50}}}}(scene);
}

void AddLandmarks(LevelScene& scene) {
    constexpr auto kRoad = Prop::Footing::Road;
    const Model apples = FruitTree(kLeaf, kRed), bunting = Bunting(15.4f);
    // Each entry reads z, x, turn, scale and footing, the last three optional. The barn at -35 is
    // thus behind the start line at 0, and 31 m to the right. Only the bunting, centred on the
    // road, asks for the road's footing.
    Props{{
        {Barn(), -35, 31, 105, 0.9f},
        {HayBales(), -23, 25, 100},
        {Cow(), -17, 15, 60},
        {Sheep(), -11, 14, 80},
        {Sheep(), -12, 18.5f, 150},
        {Flowers(kRed), -6, 12},
        {Flowers(kYellow), -10, 11.5f, 40},
        {Flowers(kWhite), -15, 12},
        {Flowers(kRed), -21, 12, 70},
        {Bush(kLeaf), -9, 19},
        {apples, -19, 28},
        {apples, -42, 22, 50},
        {Broadleaf(kBlossom), -32, 14},
        {bunting, 44, 0, 0, 1, kRoad},
        {Cottage(kPlaster, kRed), 48, 18, 25},
        {Broadleaf(kBlossom), 30, -15},
        {Cow(), 46, -12.5f, -60},
        {HayBales(), 124, 14, 20, 1.3f},
        {HayBales(), 158, 15, -20, 1.3f},
        {apples, 176, 13},
        {apples, 186, 14, 70},
        {apples, 181, 21, 140},
        {apples, 172, -13, 30},
        {bunting, 212, 0, 0, 1, kRoad},
        {HayBales(), 262, -14, 0, 1.3f},
        {Cottage(kPlaster, kBlue), 348, -19, -30},
        {Cottage(Color::Hex(0xFFD98C), kRed), 364, 19, 30},
        {Barn(), 372, -24, -35},
        {Cottage(Color::Hex(0xFFC8C8), kBlue), 384, 20, 60},
        {bunting, 430, 0, 0, 1, kRoad},
    }}(scene);
    MovingProps{{{.model = Sailboat(kRed), .z = 92, .x = -14.5f, .angles = {0, 20, 0}, .rock = {4, 0, 2}},
                 {.model = Sailboat(kBlue), .z = 86, .x = 17, .angles = {0, 165, 0}, .rock = {4, 0, 2}}},
                PondLevel(scene)}(scene);
    // This boat is on the second pond, so it does not take PondLevel. Its height of -1 matches the
    // 1 m by which AddWaterAndFields sets that water below the road; change the two together.
    MovingProps{{{.model = Sailboat(kYellow), .z = 244, .x = 21, .height = -1, .scale = 1.3f, .rock = {4, 0, 2}}}}(
        scene);
    // Both windmills stand on hills that the level's ground raises for them, at 142 on the left
    // and 312 on the right.
    WindMachine{{Windmill(), 140, -20, -18, 1.05f}, WindmillSails(), kWindmillHub}(scene);
    WindMachine{{Windmill(), 310, 22, 18, 1.15f}, WindmillSails(), kWindmillHub}(scene);
}

void AddFences(LevelScene& scene) {
    const auto fence = Fence(Color::Hex(0xC8894E)).SharedMesh();
    const SceneryLook look{.drawDistance = 130};
    // The stretches leave the first pond's shores open on both sides. On the right the fence also
    // ends at 200, where the second pond begins (238 - 76 / 2); on the left it can run on to 320,
    // as that pond lies wholly to the right.
    for (const auto& [x, along] : {std::pair(10.5f, Vec2(-44, 38)), std::pair(-10.5f, Vec2(-8, 56)),
                                   std::pair(10.5f, Vec2(114, 200)), std::pair(-10.5f, Vec2(180, 320))}) {
        // A spacing of one fence length sets the panels end to end.
        Row{.name = "Fence", .mesh = fence, .x = x, .along = along, .spacing = kFenceLength, .lean = 1, .look = look}(
            scene);
    }
    // The avenue begins just past the finish at 400 and ends before the road does, at 520, so it
    // lines the view of a car that has come to rest.
    for (float x : {-11.5f, 11.5f})
        Row{.name = "Avenue", .mesh = Poplar(kLime).SharedMesh(), .x = x, .along = {408, 500}, .spacing = 14}(scene);
}

void AddPlants(LevelScene& scene) {
    // These woods end 44 m from the road, where the hilltop woods take over. Starting at z = 8
    // keeps them out of the farmyard, whose trees are placed by hand.
    Scatter{.name = "Woods",
            .prototypes = {{Broadleaf(kLeaf).SharedMesh(), 4, {0.9f, 1.5f}},
                           {Broadleaf(kLime, 1).SharedMesh(), 2, {0.9f, 1.3f}},
                           {Poplar(kDarkLeaf).SharedMesh(), 2.5f, {0.9f, 1.4f}},
                           {Broadleaf(kBlossom, 2).SharedMesh(), 0.8f}},
            .spacing = 10,
            .clumping = 0.4f,
            .roadDistance = {14, 44},
            .along = {8, kInfinity},
            .detailInfluence = kOffAllPatches}(scene);
    Scatter{.name = "Hilltop woods",
            .prototypes = {{Poplar(kDarkLeaf).SharedMesh(), 1, {0.8f, 1.3f}},
                           {Pine(kDarkLeaf).SharedMesh(), 2, {0.9f, 1.5f}}},
            .spacing = 12,
            .clumping = 0.55f,
            .roadDistance = {44, 85},
            .detailInfluence = kOffAllPatches}(scene);
    // The nearest plants stand at 11.5 m, just behind the fences at 10.5 m. Sheep are strewn among
    // them as if they were one more plant.
    Scatter{.name = "Undergrowth",
            .prototypes = {{Bush(kLeaf).SharedMesh(), 3},
                           {Bush(kDarkLeaf, 1).SharedMesh(), 2},
                           {Rock(Color::Hex(0xAEB4C4)).SharedMesh(), 1.5f},
                           {Sheep().SharedMesh(), 1.5f, {1, 1.2f}}},
            .spacing = 7,
            .clumping = 0.4f,
            .roadDistance = {11.5f, 28},
            .along = {0, kInfinity},
            .detailInfluence = kOffAllPatches,
            .look = {.drawDistance = 130}}(scene);
    // The flowers come closer to the road than the other plants, and within the fence line. They
    // are also the most tightly spaced, which the short drawing distance and the lack of shadows
    // help to pay for.
    Scatter{
        .name = "Flowers",
        .prototypes = {{Flowers(kWhite).SharedMesh()}, {Flowers(kRed).SharedMesh()}, {Flowers(kYellow).SharedMesh()}},
        .spacing = 2.6f,
        .clumping = 0.35f,
        .clumpSize = 12,
        .roadDistance = {8, 17},
        .look = {.drawDistance = 65, .castsShadows = false, .glow = 0.15f}}(scene);
    // With the water at about -2.4, the height range runs from -2.9 to -2.2: the shallows and the
    // foot of the bank. The influence is zero, unlike that of the woods, because the reeds belong
    // on the shore patches that the woods keep off. The range along the road holds them to the
    // first pond.
    Scatter{.name = "Reeds",
            .prototypes = {{Reeds().SharedMesh()}},
            .spacing = 3,
            .density = 0.6f,
            .roadDistance = {9, 34},
            .along = {56, 112},
            .height = PondLevel(scene) + Vec2(-0.5f, 0.2f),
            .detailInfluence = kZero,
            .look = {.drawDistance = 110, .castsShadows = false}}(scene);
}

}  // namespace

void LevelDescriptions::MeadowScenery(LevelScene& scene) {
    AddWaterAndFields(scene);
    AddLandmarks(scene);
    AddFences(scene);
    AddPlants(scene);
    Birds{{52, 186, 232, 356}}(scene);
    // Each balloon is given as z, x, height and one or two colours. The last two hang beyond the
    // finish, ahead of the car as it comes to rest.
    Balloons{{{120, 21, 22, kRed, kYellow},
              {215, -20, 32, kBlue},
              {290, 8, 40, Color::Hex(0xA05CF0), kYellow},
              {420, -26, 22, kRed},
              {470, 22, 28, Color::Hex(0x20C0A0), kYellow}}}(scene);
}

}  // namespace vantrel
