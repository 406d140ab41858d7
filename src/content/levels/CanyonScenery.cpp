/// A desert highway: a filling station behind the start, a stone arch, a steel bridge, a ridge between spires and a
/// railway trestle.

#include "content/levels/Birds.h"
#include "content/levels/Cableways.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/Patches.h"
#include "content/levels/Props.h"
#include "content/levels/Scatter.h"
#include "content/models/Buildings.h"
#include "content/models/Rocks.h"
#include "content/models/Trees.h"

namespace vantrel {
namespace {

using namespace Models;

constexpr Color kStone = Color::Hex(0xCE6440);
constexpr Color kSage = Color::Hex(0x8FB062);

void AddLandmarks(LevelScene& scene) {
    constexpr auto kRoad = Prop::Footing::Road;
    // Props that span the road sit at x = 0 with the road's footing, so they keep their clearance
    // above it whatever the ground does. The bows are at z 172, the middle of the bridge. The
    // three large Hoodoos from z 356 to 400 flank the stretch without rails, where the land falls
    // away, on alternating sides. The last StoneArch and Butte lie beyond the finish at 600.
    Props{{
        {FillingStation(), -26, 24, 112},
        {Cactus(1), -9, 14, 130},
        {Cactus(2), -24, 11.5f, 140, 1.1f},
        {Hoodoo(0), -52, 40},
        {Hoodoo(2), -36, 46, 0, 0.8f},
        {Cactus(2), 30, 11.5f, 0, 1.3f},
        {Cactus(1), 38, -12.5f, 0, 1.3f},
        {WaterTower(), 66, 15, 20},
        {StoneArch(), 112, 0, 8, 1, kRoad},
        {BridgeBows(76, 14.6f, Color::Hex(0x16B4B4)), 172, 0, 0, 1, kRoad},
        {Butte(0), 290, 56, 0, 1.1f},
        {Hoodoo(0), 226, 17},
        {Hoodoo(1), 306, -18, 0, 1.2f},
        {Hoodoo(2), 318, -25},
        {Hoodoo(1), 356, 20, 0, 2.3f},
        {Hoodoo(0), 380, -21, 0, 2.7f},
        {Hoodoo(2), 400, 21, 0, 2.2f},
        {Butte(2), 400, -62, 0, 1.2f},
        {Trestle(), 476, 0, 0, 1, kRoad},
        {WaterTower(), 556, -17},
        {FillingStation(), 580, 20, 40},
        {StoneArch(), 668, 0, -6, 1.15f, kRoad},
        {Butte(1), 640, -50},
    }}(scene);
    // The wheel is a model of its own, mounted at the hub, because it turns while the pump stands
    // still.
    WindMachine{{WindPump(), 96, -14, -20, 1.1f}, WindPumpWheel(), kWindPumpHub, 80}(scene);
    WindMachine{{WindPump(), 286, 16, 20, 1.2f}, WindPumpWheel(), kWindPumpHub, 80}(scene);
    // The signs stand on the outside of the bend: at x = -9 while the road swings towards +x. They
    // stop at 336, just before the rails do at 340.
    Row{.name = "Bend", .mesh = BendSign(1).SharedMesh(), .x = -9, .along = {216, 336}, .spacing = 15}(scene);
    // As the road bends back, the outside changes to +x. These signs begin at 416, after the rails
    // return at 408.
    Row{.name = "Bend", .mesh = BendSign(-1).SharedMesh(), .x = 9, .along = {416, 464}, .spacing = 15}(scene);
}

void AddPlantsAndRocks(LevelScene& scene) {
    // One slim box serves the cacti and the dead tree, so a car hits the stem and not the arms or
    // branches around it.
    const Bounds stem = Trunk(0.5f, 5);
    // Starting at z 0 keeps scattered cacti away from the filling station at z -26, which lies
    // within the range of road distances used here.
    Scatter{.name = "Cacti",
            .prototypes = {{.mesh = Cactus(0).SharedMesh(), .scale = {0.7f, 1.2f}, .solid = stem},
                           {.mesh = Cactus(1).SharedMesh(), .weight = 2, .scale = {0.9f, 1.5f}, .solid = stem},
                           {.mesh = DeadTree(Color::Hex(0x7A5040)).SharedMesh(), .weight = 0.4f, .solid = stem}},
            .spacing = 11.5f,
            .clumping = 0.3f,
            .roadDistance = {11, 42},
            .along = {0, kInfinity},
            .look = {.drawDistance = 200}}(scene);
    // Boulders keep to slopes of up to 38 degrees, so that they don't cling to the walls of the
    // mesas.
    Scatter{.name = "Boulders",
            .prototypes = {{Rock(kStone).SharedMesh(), 2, {0.8f, 2.4f}},
                           {Rock(Color::Hex(0xE8985C), 1).SharedMesh(), 1, {0.6f, 1.6f}}},
            .spacing = 9,
            .clumping = 0.45f,
            .roadDistance = {12, 40},
            .slope = {0, 38},
            .look = {.drawDistance = 170}}(scene);
    // Clumps of 14 m at a spacing of 4.5 m are about three plants across. Such small plants can
    // vanish at 90 m, where the cacti stay until 200.
    Scatter{.name = "Scrub",
            .prototypes = {{Agave(Color::Hex(0x4CB08C)).SharedMesh(), 2},
                           {Bush(kSage).SharedMesh(), 1, {0.5f, 0.9f}},
                           {Flowers(Color::Hex(0xFF6FA5)).SharedMesh(), 0.6f}},
            .spacing = 4.5f,
            .clumping = 0.3f,
            .clumpSize = 14,
            .roadDistance = {9, 22},
            .look = {.drawDistance = 90}}(scene);
}

}  // namespace

void LevelDescriptions::CanyonScenery(LevelScene& scene) {
    AddLandmarks(scene);
    AddPlantsAndRocks(scene);
    // The power line comes in three separate runs, so no cable is hung across the gorge or along
    // the ridge without rails, where poles would have no level ground.
    PowerLine{{{-40, -10}, {-10, -10}, {22, -10}, {46, -10}, {70, -10}}}(scene);
    // This run crosses the road between its second and third poles, from x = 10 to x = -11.
    PowerLine{{{214, 10}, {242, 10}, {268, -11}, {296, -11}, {324, -11}}}(scene);
    PowerLine{{{492, -10}, {520, -10}, {548, -10}, {578, -10}, {620, -10}}}(scene);
    // The patches take turns on the two sides of the road and centre within its half-width of 6 m.
    // None is centred on the bridge or on the stretch without rails.
    BlownSand{Color::Hex(0xF2C684),
              {{32, 6, {9, 18}},
               {58, -6, {10, 16}},
               {126, 5.5f, {10, 16}},
               {232, -5, {11, 24}},
               {284, 5, {12, 26}},
               {436, -4, {13, 28}},
               {498, 5, {11, 22}},
               {572, -5, {11, 24}}}}(scene);
    // Three places with two flocks each, of at most 7 birds, make 42 birds at the most. The dark
    // colours replace the default white.
    Birds{{52, 262, 456}, Color::Hex(0x3A3A54), Color::Hex(0x50507A)}(scene);
}

}  // namespace vantrel
