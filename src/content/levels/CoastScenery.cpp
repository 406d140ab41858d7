/// What stands on the Coast's beaches and floats between them.

#include "content/GameLayers.h"
#include "content/levels/Avenue.h"
#include "content/levels/Birds.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/MovingProps.h"
#include "content/levels/Patches.h"
#include "content/levels/Scatter.h"
#include "content/models/Buildings.h"
#include "content/models/Rocks.h"
#include "content/models/Seaside.h"
#include "content/models/Trees.h"
#include "engine/scene/SceneObject.h"

namespace vantrel {
namespace {

using namespace Models;
using LevelDescriptions::kSeaLevel;

constexpr auto kOnGround = Prop::Footing::Ground;
constexpr auto kOnRoad = Prop::Footing::Road;
constexpr Color kCoral = Color::Hex(0xFF6454);
constexpr Color kLagoon = Color::Hex(0x14C0D0);
constexpr Color kSunny = Color::Hex(0xFFC82C);
constexpr Color kPink = Color::Hex(0xFF6EB0);

// Plants the islands in layers: rows of palms by the road, loose palms farther out, low growth
// between them and rocks at the water's edge.
void AddPlants(LevelScene& scene) {
    // The ranges keep to dry land. The first stops short of the bridge at 96, the second fits the
    // island from 204 to 264, and the third starts after the bridge ends at 380 and runs on past
    // the road's end at 450.
    for (const Vec2& along : {Vec2(24, 92), Vec2(208, 258), Vec2(388, 520)})
        Avenue{{Palm(1), Palm(2), Palm(1)}, along, 13, 9.2f, 0.16f}(scene);

    // Tints multiply the model's own colours, so the third, with 1.12 in red, brightens as well as
    // warms.
    const std::vector<Color> tints{kWhite, {0.85f, 0.95f, 0.9f}, {1.12f, 1.05f, 0.85f}};
    Scatter{
        .name = "Palms",
        .prototypes = {{.mesh = Palm(0).SharedMesh(), .tints = tints}, {.mesh = Palm(1).SharedMesh(), .tints = tints}},
        .spacing = 10,
        .clumping = 0.3f,
        .roadDistance = {16, 50},
        .height = {-0.8f, 12},
        .slope = {0, 42},
        .look = {.drawDistance = 210, .glow = 0.1f}}(scene);
    // At half the spacing of the palms this can put about four times as many plants on the same
    // area, which is why it is drawn to 90 m and not to 210.
    Scatter{.name = "Undergrowth",
            .prototypes = {{.mesh = Bush(Color::Hex(0x38BC50)).SharedMesh(), .tints = tints},
                           {.mesh = Agave(Color::Hex(0x58D060)).SharedMesh(), .scale = {1, 1.7f}},
                           {.mesh = Flowers(kPink).SharedMesh(), .weight = 0.5f}},
            .spacing = 5,
            .clumping = 0.4f,
            .roadDistance = {8.5f, 30},
            .height = {-0.6f, 12},
            .look = {.drawDistance = 90}}(scene);
    // The height range is a strip one metre tall about the water line, from 0.7 m below it to 0.3
    // m above. It follows kSeaLevel, so the rocks stay on the shore if the sea is moved.
    Scatter{.name = "ShoreRocks",
            .prototypes = {{.mesh = Rock(Color::Hex(0xE0B8A0)).SharedMesh(), .scale = {0.7f, 1.7f}}},
            .spacing = 7,
            .clumping = 0.6f,
            .roadDistance = {10, 50},
            .height = {kSeaLevel - 0.7f, kSeaLevel + 0.3f},
            .slope = {0, 50},
            .look = {.drawDistance = 120}}(scene);
}

// Each entry gives the model, z, x and the turn about the vertical, then the scale and footing
// where the defaults do not serve. The road is 10 m wide, so an x of 10 leaves 5 m between its
// edge and the prop's middle. The buntings cross the road at x = 0 and take their footing from it.
void AddBeachLife(LevelScene& scene) {
    Props{{
        {Palm(2), -21, 10.5f, -60},

        {Parasol(kCoral), -19, 12.5f},
        {Parasol(kSunny), -8, 14.5f},
        {Parasol(kLagoon), 28, 10},
        {BeachHut(kCoral), 32, -12, -50},
        {Parasol(kPink), 43, 11},
        {BeachHut(kLagoon), 41, -12, -50},
        {LifeguardTower(), 56, 12, 20},
        {BeachHut(kSunny), 59, -12, -50},
        {BeachHut(kPink), 68, -12, -50},
        {Parasol(kSunny), 76, 10},
        {Bunting(13), 82, 0, 0, 1, kOnRoad},
        {Sandcastle(), 88, -12, -20},
        {Parasol(kCoral), 212, 11},
        {Parasol(kSunny), 256, -11},
        {Bunting(13), 384, 0, 0, 1, kOnRoad},
        {BeachHut(kPink), 394, -12, -50, 1, kOnGround, 0, true},
        {Parasol(kCoral), 394, 11},
        {BeachHut(kSunny), 406, -12, -50},
        {Bunting(13), 412, 0, 0, 1, kOnRoad},
        {LifeguardTower(), 426, -12, -20},
        {Sandcastle(), 470, -13, -20},
    }}(scene);
}

/// These keep renderers of their own, on the layer that the sea mirrors.
void AddLandmarks(LevelScene& scene) {
    // What stands in open water takes kSeaLevel as its height and does not use the ground for its
    // footing, since the ground there is the sea bed, some 8 m down.
    const Prop landmarks[] = {
        {Lighthouse(), -70, 58, 0, 0.95f},
        {SeaStack(0), 118, -22, 0, 0.9f, kOnRoad, kSeaLevel},
        {Lighthouse(), 128, 24},
        {BridgePylon(kCoral), 166, 0, 0, 1, kOnRoad},
        {SeaStack(1), 190, 38, 0, 1.2f, kOnRoad, kSeaLevel},
        {SeaArch(), 234, 0, 0, 1, kOnRoad, 0, true},
        {StiltHut(), 276, 15, 20, 1, kOnRoad, kSeaLevel},
        {StiltHut(), 290, 19, 50, 1, kOnRoad, kSeaLevel},
        {SeaStack(2), 310, 46, 0, 1.4f, kOnRoad, kSeaLevel},
        {SeaStack(1), 366, -28, 0, 0.9f, kOnRoad, kSeaLevel, true},
    };
    // A loop does the work of Props here because the layer has to be set on each object that AddTo
    // returns.
    for (const Prop& landmark : landmarks) landmark.AddTo(scene)->SetLayer(kBackdropLayer);
    // The wheel is a model of its own, hung at the hub's height above the stand, so that it can
    // turn while the stand keeps still.
    WindMachine{{BigWheelStand(), 436, 19, 25, 1, kOnRoad}, BigWheel(), kBigWheelHub * kUp, 12}(scene);
}

// Sets everything afloat at kSeaLevel in one MovingProps. Boats get a rock, which sways them to
// and fro, while the dolphins get a spin, which carries them round.
void AddShipping(LevelScene& scene) {
    constexpr Vec3 kSwell{2, 0, 5}, kLeap{0, 0, 75};
    MovingProps afloat{
        {
            {.model = Sailboat(kCoral), .z = -34, .x = 42, .angles = {0, 40, 0}, .rock = kSwell},
            {.model = Sailboat(kSunny), .z = -84, .x = 48, .angles = {0, 70, 0}, .rock = kSwell},
            {.model = Sailboat(kPink), .z = 98, .x = 30, .angles = {0, 60, 0}, .rock = kSwell},
            {.model = Dolphins(), .z = 142, .x = -13, .angles = {0, 40, 0}, .spin = kLeap},
            {.model = Dolphins(), .z = 186, .x = 14, .angles = {0, 140, 0}, .spin = kLeap},
            {.model = Sailboat(kSunny), .z = 186, .x = -22, .angles = {0, -60, 0}, .rock = kSwell},
            {.model = Galleon(), .z = 318, .x = -20, .angles = {0, -28, 0}, .rock = {1, 0, 2.5f}},
            {.model = Whale(), .z = 340, .x = 18, .angles = {0, 55, 0}, .scale = 1.2f, .rock = {5, 0, 2}},
            {.model = Sailboat(kCoral), .z = 368, .x = 28, .angles = {0, 70, 0}, .rock = kSwell},
        },
        kSeaLevel};
    // These pairs are x first and then z, the other way round from the prop lists above. All six
    // lie beside the bridges, 5 or 6 m out from the road's edge, and rock twice as far as the
    // boats.
    for (const Vec2& place :
         {Vec2(11, 116), Vec2(-10, 130), Vec2(-11, 280), Vec2(11, 308), Vec2(-10, 344), Vec2(11, 362)})
        afloat.props.push_back({.model = Buoy(), .z = place.y, .x = place.x, .rock = 2.0f * kSwell});
    // The buoys have to be in the list by now, as this call is what puts the props into the scene.
    afloat(scene);
}

}  // namespace

void LevelDescriptions::CoastScenery(LevelScene& scene) {
    AddPlants(scene);
    AddBeachLife(scene);
    AddLandmarks(scene);
    AddShipping(scene);
    // Sand lies across the road's edges: the edge is 5 m from the middle, and the patches are
    // centred 4.2 to 4.6 m out. They keep to the land, clear of the bridges from 96 to 204 and
    // from 264 to 380.
    BlownSand{Color::Hex(0xF2D898),
              {{27, 4.6f, {7, 14}},
               {52, -4.6f, {8, 18}},
               {84, 4.4f, {8, 14}},
               {218, -4.2f, {9, 18}},
               {246, 4.4f, {8, 16}},
               {398, 4.4f, {8, 16}},
               {424, -4.4f, {8, 16}}}}(scene);
    Birds{{64, 250, 356}}(scene);
}

}  // namespace vantrel
