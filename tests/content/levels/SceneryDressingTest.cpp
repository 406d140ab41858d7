/*
 * Builds a small landscape per test, dresses it with scatters, rows, props, cables or birds, and
 * checks the result by collider positions, triangle counts or pixels. Load must come first,
 * because it fills the scene that the helpers and tests read. Placement tests measure each post
 * against the road's path, while drawing tests compare two pictures that differ in one setting.
 */
#include "content/levels/Birds.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/PropGroup.h"
#include "content/levels/Scatter.h"
#include "content/models/ModelBuilder.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "rendering/scenery/Bird.h"
#include "rendering/scenery/BirdFlock.h"
#include "rendering/shadows/DynamicShadowCaster.h"
#include "rendering/shadows/StaticShadowMap.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"
#include "track/Track.h"

namespace vantrel {
namespace {

/// Dresses a winding road with white posts.
class SceneryDressingTest : public EngineTest {
protected:
    // The trunk colliders and the cable's hanging height of 4 in the tests repeat this cylinder's
    // numbers, so they have to change together.
    static Handle<Mesh> Post() {
        return Resources::Shared<Mesh>("Post", [] {
            const ModelBuilder post;
            post.Cylinder(0.5f, 4, 4);
            return post.ToMesh("Post");
        });
    }

    // Takes any dressing that can be called with the scene. The dressing runs inside the scene's
    // build, before the track tools and the terrain generator. The three frames that follow run
    // with drawing off, and it is switched on again for the tests that count triangles or take
    // pictures.
    void Load(const LevelDescription::Dressing& dress) {
        SceneManager::Load(description.name, [&] { dress(scene.emplace(BuildLandscape(description))); });
        scene->track->UpdateAllSceneTools();
        scene->terrain.generator->Initialize();
        Graphics::SetDrawingEnabled(false);
        Step(3);
        Graphics::SetDrawingEnabled(true);
    }

    /// Where the solid copies stand.
    std::vector<Vec3> Posts() const {
        std::vector<Vec3> posts;
        // Only props given a solid shape have a box to be found here, and the name keeps out boxes
        // that belong to anything else.
        for (const auto& box : scene->root->GetComponentsInChildren<BoxCollider>()) {
            if (box->Name().find("Post") != std::string::npos) posts.push_back(box->transform().Position());
        }
        return posts;
    }

    /// Signed: positive on the right.
    float DistanceFromRoad(const Vec3& point) const {
        const Vec3 flat(point.x, 0, point.z);
        const Vec3 nearest = scene->track->XZVertexPath()->GetClosestPointOnPath(flat);
        // The side is judged by world x alone, which holds while the road runs mainly along z. A
        // point on the path gives zero whatever its sign.
        return Distance(flat, nearest) * Sign(flat.x - nearest.x);
    }

    const LevelDescription description{
        .name = "Bends", .route = {{10, 2, 90}, {45, 6, 160}, {20, 4, 230}}, .ground = GroundStyle{.width = 120}};
    std::optional<LevelScene> scene;
};

TEST_F(SceneryDressingTest, ScatterKeepsToItsLimitsAndSharesCellsAmongManyPrototypes) {
    Load(Scatter{
        .name = "Posts",
        .prototypes = {{.mesh = Post(), .tints = std::vector(6, Color(1, 0, 0)), .solid = Trunk(0.5f, 4)}},
        .spacing = 3,
        .roadDistance = {15, 30},
        .side = RoadSide::Left,
        .along = {20, 220},
        .slope = {0, 90},
    });
    const std::vector<Vec3> posts = Posts();
    // The band is 15 wide, the bends make its 200 of z about 215 long, and a spacing of 3 gives
    // each post 9 square units: about 358 posts. The six tints must not multiply that number.
    EXPECT_NEAR(posts.size(), 15 * 215 / 9.0, 25);
    for (const Vec3& post : posts) {
        // Left is negative, so the band from 15 to 30 becomes -30 to -15, with 0.1 to spare at
        // either end.
        ASSERT_NEAR(DistanceFromRoad(post), -22.5f, 7.6f);
        ASSERT_NEAR(post.z, 120, 100);
        // Each post finds itself, so a count of 1 means that no other stands within 0.4 of it.
        ASSERT_EQ(std::ranges::count_if(posts, [&](const Vec3& other) { return Distance(other, post) < 0.4f; }), 1);
    }
}

TEST_F(SceneryDressingTest, ScatterWithoutLimitsStillKeepsOffTheRoad) {
    // The distance starts at 0, so only the scatter's own margin can keep posts off the road: half
    // its width and 1 more.
    Load(Scatter{.prototypes = {{.mesh = Post(), .solid = Trunk(0.5f, 4)}}, .spacing = 2, .roadDistance = {0, 14}});
    EXPECT_GT(Posts().size(), 500);
    for (const Vec3& post : Posts()) ASSERT_GT(std::abs(DistanceFromRoad(post)), description.road.width / 2 + 1);
}

TEST_F(SceneryDressingTest, RowsFollowTheRoadAndPropsAreMergedWhereTheyCameToRest) {
    // Set while the scene is built and read after Load, when the mast has settled on the ground.
    Handle<SceneObject> mast;
    Load([&](LevelScene& level) {
        Row{.mesh = Post(), .x = 10, .along = {0, 200}, .spacing = 20, .solid = Trunk(0.5f, 4)}(level);
        const PropGroup masts(level, "Masts");
        mast = masts.Place(Post(), 100, -45);
        Cable{}.Hang(level, {mast, masts.Place(Post(), 120, -20)}, {0, 4, 0});
    });
    // Posts at 0, 20 and so on up to 200 make 11, both ends included. The masts have no solid
    // shape and add none.
    EXPECT_EQ(Posts().size(), 11);
    for (const Vec3& post : Posts()) EXPECT_NEAR(DistanceFromRoad(post), 10, 0.3f);

    const auto boundsAt = [&](std::string_view path) {
        return scene->root->transform().Find(path)->object().GetComponent<MeshRenderer>()->WorldBounds();
    };
    const Vec3 foot = mast->transform().Position();
    // The merged mesh draws the mast now, so its own renderer has to be off or it would be drawn
    // twice.
    EXPECT_FALSE(mast->GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_NEAR(foot.y, scene->terrain.surfaceQuery->GetUnmodifiedHeightAtPosition(foot), 0.01f);
    // The merged bounds must reach almost 4 above the foot where it rests, which fails if the
    // merge used a height from before the mast settled.
    EXPECT_TRUE(boundsAt("Masts 0/_CombinedRenderers").Contains(foot + Vec3(0, 3.99f, 0)));
    EXPECT_NEAR(boundsAt("Cable").Max().y, boundsAt("Masts 0/_CombinedRenderers").Max().y, 0.1f);
}

TEST_F(SceneryDressingTest, SceneryBeyondItsDrawDistanceIsNotDrawn) {
    // From z = 20 the nearest post is about 80 away, beyond the 60 of the draw distance. From z =
    // 90 it is about 10 away.
    const Scatter distant{.prototypes = {{Post()}}, .along = {100, 200}, .look = {.drawDistance = 60}};
    Load(distant);
    const auto trianglesFrom = [&](float z, bool withScenery) {
        for (const auto& root : scene->terrain.generator->MergedSingleRoots()) root->SetActive(withScenery);
        scene->camera->transform().SetPosition(scene->RoadPoint(z, 0, 5));
        Step();
        // Read after the step, so that the difference covers the screenshot alone.
        const auto before = Graphics::Stats().triangles;
        Screenshot();
        return Graphics::Stats().triangles - before;
    };
    EXPECT_EQ(trianglesFrom(20, true), trianglesFrom(20, false));
    EXPECT_GT(trianglesFrom(90, true), trianglesFrom(90, false));
}

TEST_F(SceneryDressingTest, ScatterDarkensTheGroundOnlyIfItCastsShadows) {
    const auto brightness = [&](bool castsShadows) {
        // The lambda runs twice in one test, and each run starts from a restarted engine.
        Restart();
        Load(Scatter{.prototypes = {{Post()}}, .spacing = 3, .look = {.castsShadows = castsShadows}});
        scene->staticShadows->BakeRoutine().RunToEnd();
        for (const auto& root : scene->terrain.generator->MergedSingleRoots()) {
            // Hides the posts themselves, so that only their shadows can change the ground's
            // brightness. It comes after the bake, which sees them as they were loaded.
            root->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
        }
        scene->camera->transform().SetPositionAndRotation(scene->RoadPoint(40, 25, 25), Euler(90, 0, 0));
        Step();
        const Bitmap view = Screenshot(castsShadows ? "scatter-shadows" : "scatter-no-shadows");
        float green = 0;
        // Averages the green of the middle column, top to bottom, so that single shadows even out.
        for (int y = 0; y < view.Height(); ++y) green += view.GetPixel(view.Width() / 2, y).g;
        return green / static_cast<float>(view.Height());
    };
    EXPECT_LT(brightness(true), brightness(false) - 0.02f);
}

TEST_F(SceneryDressingTest, BirdsCastTheirShadowsAroundTheCamera) {
    Load(Birds{{40, 80, 120}});
    // Spawned by hand, so that there are birds to collect on the next line.
    for (const auto& flock : scene->root->GetComponentsInChildren<BirdFlock>()) flock->Spawn();
    const auto birds = scene->root->GetComponentsInChildren<Bird>();
    ASSERT_FALSE(birds.empty());
    // Looks straight down from 5 above the first bird, which puts the ground beneath it in view.
    scene->camera->transform().SetPositionAndRotation(birds.front()->transform().Position() + Vec3(0, 5, 0),
                                                      Euler(90, 0, 0));
    const auto view = [&](bool cast) {
        for (const auto& caster : scene->root->GetComponentsInChildren<DynamicShadowCaster>()) caster->SetEnabled(cast);
        Step();
        return Screenshot(cast ? "birds-shadows" : "birds-no-shadows");
    };
    const Bitmap shadowed = view(true);
    const Bitmap unshadowed = view(false);
    int darker = 0;
    // Counts the pixels whose green drops by more than 0.05 when the casters are on. More than 50
    // are needed, so a few stray pixels cannot pass the test.
    for (int y = 0; y < shadowed.Height(); ++y) {
        for (int x = 0; x < shadowed.Width(); ++x)
            darker += shadowed.GetPixel(x, y).g < unshadowed.GetPixel(x, y).g - 0.05f;
    }
    EXPECT_GT(darker, 50);
}

}  // namespace
}  // namespace vantrel
