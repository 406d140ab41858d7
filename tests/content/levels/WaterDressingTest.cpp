/*
 * Lays a river across a flat valley and reads the colours of its middle, its edge and the land
 * beside it from a camera overhead. The whole scene is built twice under one name, and both loads
 * must give the same picture.
 */
#include "content/levels/LevelBuilder.h"
#include "content/levels/Water.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "support/GraphicsTest.h"
#include "support/Screenshot.h"
#include "track/Track.h"

namespace vantrel {
namespace {

class WaterDressingTest : public GraphicsTest {};

TEST_F(WaterDressingTest, ARiverDigsItsBedAndPalesTowardsItsBanksAfterEveryLoad) {
    const LevelDescription description{.name = "Valley", .route = {{0, 0, 100}}, .ground = GroundStyle{.width = 160}};
    // Deep water is blue, and shallow water and foam are both red, so the edge reads red whichever
    // of the two covers it. Without reflections no sky colour mixes in.
    const River river{
        .level = -3,
        .course = {{0, 40, 30}, {100, 40, 30}},
        .style = {.deep = {0, 0, 1}, .shallow = {1, 0, 0}, .foam = {1, 0, 0}, .shoreDepth = 2.5f, .reflectivity = 0}};
    // The river is 30 wide around x = 40, so its bank is at 55: x = 53 is still water and x = 59
    // is land.
    const Vec3 middle(40, river.level, 50), nearBank = middle + 13.0f * kRight, ashore = middle + 19.0f * kRight;

    // The second load adopts the terrain from the cache.
    for (int load = 0; load < 2; ++load) {
        std::optional<LevelScene> scene;
        SceneManager::Load(description.name, [&] { river(scene.emplace(BuildLandscape(description))); });
        scene->track->UpdateAllSceneTools();
        scene->terrain.generator->Initialize();
        scene->camera->transform().SetPositionAndRotation(middle + 50.0f * kUp, Euler(90, 0, 0));
        Step(3);

        EXPECT_GT(ColorAt(middle).b, ColorAt(middle).r + 0.4f);
        EXPECT_GT(ColorAt(nearBank).r, ColorAt(nearBank).b + 0.3f);
        EXPECT_GT(ColorAt(ashore).g, 0.2f);
    }
}

}  // namespace
}  // namespace vantrel
