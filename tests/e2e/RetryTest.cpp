/*
 * Checks what happens to one level's meshes and height maps when the next level takes over. Each
 * test boots a game, keeps handles or instance numbers from the first terrain, moves on by
 * replaying or skipping, and then looks at them again. A handle that tests false means that its
 * object has been destroyed, so the handles serve both to reach objects and to watch how long they
 * live.
 */
#include "dorvan/scatter/GPUTerrainRendererCombiner.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "e2e/GameTest.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/run/Level.h"
#include "track/TrackMeshFilter.h"

namespace vantrel {
namespace {

using RetryTest = GameTest;

// Needs a scene that has at least one generator, so a level without terrain must not get here.
Handle<Dorvan::GPUTerrainGenerator> Terrain() {
    return SceneManager::FindAll<Dorvan::GPUTerrainGenerator>().at(0);
}

/// The instance numbers of the meshes that the scatter and the props are drawn with.
std::vector<int> MergedScenery() {
    std::vector<int> meshes;
    for (const Handle<SceneObject>& root : Terrain()->MergedSingleRoots()) {
        meshes.push_back(root->GetComponent<MeshFilter>()->sharedMesh->InstanceId());
    }
    for (const auto& combiner : Terrain()->rendererCombiners) {
        if (const auto renderer = combiner->CombinedRenderer()) meshes.push_back(renderer->SharedMesh()->InstanceId());
    }
    return meshes;
}

TEST_F(RetryTest, TheMeadowsSceneryIsNotMergedAgain) {
    Boot();
    const auto firstTerrain = Terrain();
    const std::vector<int> scenery = MergedScenery();
    ASSERT_FALSE(scenery.empty());
    PlayRun();
    Continue();
    // The old terrain has to be gone. Otherwise the equal instance numbers below would show only
    // that the level was never loaded anew.
    ASSERT_FALSE(firstTerrain);
    EXPECT_EQ(MergedScenery(), scenery);
}

TEST_F(RetryTest, TheLevelBeforeIsFreedBeforeTheNextIsBuilt) {
    std::string watchedScene;
    Handle<Mesh> meadowScenery;  // kept by a level cache after the scene has gone
    int builds = 0;
    int buildsBesideTheMeadow = 0;
    std::vector<Subscription> watching;
    options.onFrame = [&](const FrameTime&) {
        const std::string& scene = SceneManager::ActiveSceneName();
        // Passes over frames until the test names a scene, and then acts once per change of scene,
        // so no generator is listened to twice.
        if (watchedScene.empty() || scene == watchedScene) return;
        watchedScene = scene;
        for (const auto& generator : SceneManager::FindAll<Dorvan::GPUTerrainGenerator>()) {
            watching.push_back(generator->OnGenerationComplete.Listen([&](auto) {
                ++builds;
                if (meadowScenery) ++buildsBesideTheMeadow;
            }));
        }
    };
    Boot();
    meadowScenery = Terrain()->MergedSingleRoots().at(0)->GetComponent<MeshFilter>()->sharedMesh;
    // Set only after the boot, because the callback ignores frames while this is empty. The
    // meadow's own build is therefore not counted.
    watchedScene = SceneManager::ActiveSceneName();
    SkipTo({{"levelIndex", 1}});
    ASSERT_NE(state["scene"], "Meadow");
    // Without a build seen, the zero expected below would prove nothing.
    EXPECT_GT(builds, 0);
    EXPECT_EQ(buildsBesideTheMeadow, 0);
    EXPECT_FALSE(meadowScenery);
}

TEST_F(RetryTest, ALevelWithoutTerrainFreesTheOneBeforeAndKeepsItsRoadWhenMemoryIsLow) {
    Boot();
    const auto meadowHeights = Terrain()->heightPass->HeightBase();
    SkipTo({{"universeIndex", 1}, {"levelIndex", 2}});
    ASSERT_FALSE(SceneManager::FindFirst<Level>()->object().GetComponentInChildren<Dorvan::GPUTerrainGenerator>());
    EXPECT_FALSE(meadowHeights);

    const Handle<Mesh> road = SceneManager::FindFirst<TrackMeshFilter>()->meshFilter->sharedMesh;
    EXPECT_EQ(game->LowMemory()["problems"].size(), 1U);
    Step(2);
    EXPECT_TRUE(road);
}

}  // namespace
}  // namespace vantrel
