/// A ski resort that gives way to the ice: chalets about the start, two lifts, a frozen lake, arches and seracs.

#include "content/levels/Cableways.h"
#include "content/levels/ForestShadows.h"
#include "content/levels/LevelDescriptions.h"
#include "content/levels/Props.h"
#include "content/levels/Scatter.h"
#include "content/levels/Snow.h"
#include "content/models/Buildings.h"
#include "content/models/Figures.h"
#include "content/models/Rocks.h"
#include "content/models/Trees.h"

namespace vantrel {
namespace {

using namespace Models;

constexpr Color kNeedles = Color::Hex(0x1E8A6A);
constexpr Color kRed = Color::Hex(0xF04438);
constexpr Color kYellow = Color::Hex(0xFFC425);
constexpr Color kViolet = Color::Hex(0x7A5CF0);
constexpr Color kTimber = Color::Hex(0xC07C44);

// Covers the ground with deep snow, then lays drifts, snow and ice on the road and two frozen
// lakes beside it.
void AddSnowAndIce(LevelScene& scene) {
    DeepSnow{}(scene);
    // None lies where a jump comes down, and all leave the middle lane free. In a bend they lie on its inside, out of
    // the way of a fast car that runs wide.
    Snowdrifts{{{62, 6, {6, 24}},
                {252, -6, {6, 20}},
                {316, -6, {6, 24}},
                {356, 6, {6, 18}},
                {566, -6, {6, 14}},
                {592, 6, {6, 14}}},
               0.9f}(scene);
    // Each drift above has a patch here at the same z and on the same side, so the two lists have
    // to be changed together. The patches use the surface name of DeepSnow, so a wheel on them
    // meets the same surface as one off the road. The other five lie flat, without a drift.
    RoadPatches{.surface = DeepSnow::kSurface,
                .color = Color::Hex(0xE8F0FA),
                .patches = {{26, 7, {9, 18}},
                            {62, 6, {11, 22}},
                            {134, 5, {12, 24}},
                            {196, -4, {14, 26}},
                            {252, -5, {13, 26}},
                            {316, -5, {13, 30}},
                            {356, 5, {13, 24}},
                            {470, -4, {14, 28}},
                            {566, -5, {12, 24}},
                            {592, 5, {12, 24}},
                            {716, -4, {14, 28}}}}(scene);
    // Friction of 0.45 makes these slippery. They lie near the middle, unlike the snow, so a car
    // in the middle lane does meet them; those at 224 and 520 continue the frozen lakes beside the
    // road.
    RoadPatches{.surface = "Ice",
                .color = Color::Hex(0x8EDCFA),
                .friction = 0.45f,
                .gloss = 0.9f,
                .patches = {{44, 1.5f, {7, 13}}, {224, 0, {11, 20}}, {520, 1, {11, 22}}, {684, -1, {11, 22}}}}(scene);
    // This marks the ground's detail map, and the colour comes from the first detail entry of the
    // level's palette.
    GroundPatches{GroundPatches::Channel::Red, {{222, -24, {28, 50}}, {526, 24, {28, 50}}}}(scene);
}

// Places the single props by z and x. The arches stand across the road, at x = 0, and take their
// footing from it. Igloos and penguins gather by the two lakes, most of the seracs about the
// crevasse, and the last two chalets lie beyond the road's end at 750 so that the view does not
// stop there.
void AddLandmarks(LevelScene& scene) {
    constexpr auto kRoad = Prop::Footing::Road;
    Props{{
        {Chalet(kTimber), -31, 27, 105},
        {Snowman(), -13, 15, 120},
        {Penguin(), -19, 14, 125, 1.3f},
        {Penguin(), -20.5f, 12.8f, 110},
        {SnowyPine(kNeedles), -15, 25},
        {SnowyPine(kNeedles), -34, 14, 0, 1.1f},
        {SnowyPine(kNeedles), -30, 42, 0, 1.4f},
        {SnowyPine(kNeedles), -50, 24, 0, 1.5f},
        {Snowman(), 36, -11.5f, -20, 1.2f},
        {Chalet(kTimber), 56, 18, 25},
        {Chalet(Color::Hex(0xD8564A)), 98, -19, -25, 1.1f},
        {Igloo(), 204, -15, -40, 1.3f},
        {Penguin(), 214, -11.5f, -30, 1.4f},
        {Penguin(), 218, -13, -50, 1.4f},
        {Penguin(), 222, -11, -20},
        {IceArch(), 268, 0, 6, 1, kRoad},
        {Serac(0), 334, 20},
        {Serac(1), 366, -20, 60, 1.3f},
        {Serac(2), 388, 21, 120, 1.6f},
        {Serac(0), 440, -22, 200, 1.8f},
        {Serac(1), 446, 22, 0, 1.4f},
        {Igloo(), 512, 15, 40, 1.3f},
        {Penguin(), 522, 11.5f, 30, 1.4f},
        {Penguin(), 527, 12.5f, 50, 1.4f},
        {IceArch(), 546, 0, -8, 1, kRoad},
        {IceArch(), 580, 0, 5, 1.1f, kRoad},
        {Serac(2), 640, -21, 0, 1.2f},
        {Chalet(kTimber), 722, 19, 30},
        {Snowman(), 738, -12, -20, 1.4f},
        {Chalet(Color::Hex(0xD8564A)), 776, -19, -30},
        {Chalet(kTimber), 800, 20, 30},
    }}(scene);
    SkiLift{130, {kRed, kYellow, kViolet}}(scene);
    SkiLift{790, {kYellow, kViolet, kRed}}(scene);
    // The first range covers the stretch from 280 to 340, which has no rails, and the second the
    // last ramp and its landing. At 10 m from the middle the flags stand 3 m clear of the road,
    // and the left row is turned by 180 degrees to mirror the right one.
    for (const Vec2& along : {Vec2(276, 340), Vec2(604, 700)}) {
        Row{.name = "Flags", .mesh = CourseFlag(kRed).SharedMesh(), .x = 10, .along = along}(scene);
        Row{.name = "Flags", .mesh = CourseFlag(kViolet).SharedMesh(), .x = -10, .along = along, .yaw = 180}(scene);
    }
}

void AddForest(LevelScene& scene) {
    // The gap from 330 to 470 leaves the crevasse and its approaches bare of trees. The icefall
    // below fills the same range, so the two have to be changed together.
    for (const Vec2& along : {Vec2(4, 330), Vec2(470, kInfinity)}) {
        // The number after each mesh is its weight: with 2 against 1, two trees in three are snowy
        // ones.
        Scatter{.name = "Forest",
                .prototypes = {{SnowyPine(kNeedles).SharedMesh(), 2, {0.8f, 1.6f}},
                               {Pine(Color::Hex(0x20806C)).SharedMesh(), 1, {0.8f, 1.4f}}},
                .spacing = 10.5f,
                .clumping = 0.4f,
                .roadDistance = {13, 44},
                .along = along,
                .slope = {0, 36}}(scene);
    }
    Scatter{.name = "Ice and rocks",
            .prototypes = {{IceShards().SharedMesh(), 2, {0.5f, 1.2f}},
                           {CappedRock(Color::Hex(0x7482B0), kWhite).SharedMesh(), 2, {0.8f, 2}}},
            .spacing = 9,
            .clumping = 0.35f,
            .roadDistance = {11, 26},
            .along = {0, kInfinity},
            .look = {.drawDistance = 150, .glow = 0.1f}}(scene);
    // Allows slopes up to 50 degrees where the forest stops at 36, so that ice also clings to the
    // steep sides.
    Scatter{.name = "Icefall",
            .prototypes = {{IceShards(1).SharedMesh(), 1, {0.9f, 2.2f}}},
            .spacing = 11,
            .roadDistance = {13, 44},
            .along = {330, 470},
            .slope = {0, 50},
            .look = {.glow = 0.1f}}(scene);
    // Comes after the three kinds of scatter above because it switches over just the scatterers
    // that exist when it is called.
    ForestShadows(scene);
}

}  // namespace

// The forest goes last, since it ends with the shadow map that has to find everything scattered.
void LevelDescriptions::GlacierScenery(LevelScene& scene) {
    AddSnowAndIce(scene);
    AddLandmarks(scene);
    AddForest(scene);
}

}  // namespace vantrel
