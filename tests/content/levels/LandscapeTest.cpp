/*
 * Builds a mountain road with a hill, a gorge and a broken bridge, and checks that its several
 * representations agree. Heights from the terrain query, the rendered mesh and the colliders are
 * compared, then a ball is rolled along the road to feel for bumps. The last test loads scenes
 * repeatedly and watches counters and handles to see what is reused and what is freed.
 */
#include "content/levels/LevelBuilder.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "track/Track.h"
#include "track/TrackTransform.h"

namespace vantrel {
namespace {

using Footing = RoadStretch::Footing;

/// A road that bends and climbs through a hill, then crosses a gorge on a bridge with a gap in it.
LevelDescription MountainPass(std::string name) {
    GroundStyle ground;
    ground.width = 140;
    ground.ranges = {{Landform::Shape::Peak, 50, 40, 30}};
    ground.landforms = {{Landform::Shape::Hill, 0, 110, {40, 40}, 20}, {Landform::Shape::Basin, 0, 230, {60, 30}, 15}};
    return {
        .name = std::move(name),
        .route = {{10, 4, 90}, {45, 14, 160}, {40, 20, 230}, {10, 22, 300}},
        .stretches = {{200, true, Footing::Bridge}, {226, false, Footing::Gap}, {238, false, Footing::Bridge}, {260}},
        .ground = ground};
}

class LandscapeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Graphics::SetDrawingEnabled(false);
        Load(pass);
    }

    /// Loads the scene and prepares it in the order in which a level does.
    void Load(const LevelDescription& description) {
        // The description is turned into objects while the scene loads, and emplacing drops the
        // handles of the scene loaded before.
        SceneManager::Load(description.name, [&] { scene.emplace(BuildLandscape(description)); });
        scene->track->UpdateAllSceneTools();
        scene->terrain.generator->Initialize();
    }

    /// The height of the named object's collider at the x and z of a point.
    static std::optional<float> HeightOf(std::string_view objectName, const Vec3& point) {
        // The ray starts at y 200, above the landscape, and collects all hits, so that the road
        // does not hide the ground beneath it. No hit of that name gives an empty result, which is
        // how a gap in the road shows.
        for (const RaycastHit& hit : Physics::RaycastAll({{point.x, 200, point.z}, kDown})) {
            if (hit.collider->Name() == objectName) return hit.point.y;
        }
        return std::nullopt;
    }

    const LevelDescription pass = MountainPass("Pass");
    std::optional<LevelScene> scene;
};

TEST_F(LandscapeTest, QueryMeshAndColliderAgreeOnTheGround) {
    const auto& ground = *scene->terrain.meshSystem;
    const std::vector<Vec3>& vertices = ground.GetComponent<MeshFilter>()->sharedMesh->Data().positions;
    // The second argument is an extent, so 0.49 of the size instead of half leaves out a rim of
    // one hundredth on each side.
    const Bounds inner{scene->terrain.generator->WorldBoundsCenter(), scene->terrain.generator->boundsSize * 0.49f};
    float highest = 0;
    // A sample is enough; taking every 37th vertex keeps the number of raycasts down.
    for (std::size_t i = 0; i < vertices.size(); i += 37) {
        const Vec3 point = ground.transform().TransformPoint(vertices[i]);
        if (!inner.Contains(point)) continue;
        highest = std::max(highest, point.y);
        ASSERT_NEAR(scene->terrain.surfaceQuery->GetUnmodifiedHeightAtPosition(point), point.y, 0.02f);
        // The small shift moves the ray off the vertex, where several triangles meet, and into the
        // face of one.
        ASSERT_NEAR(HeightOf("Ground", point + Vec3(0.002f, 0, 0.001f)).value(), point.y, 0.05f);
    }
    // Also fails if the loop skipped every vertex, as the value would then still be 0.
    EXPECT_GT(highest, 35);
}

TEST_F(LandscapeTest, RoadFollowsItsPathAndTheGroundStaysJustBelowIt) {
    for (float z = -40; z < scene->RoadEnd() - 12; z += 1.3f) {
        // The bridges and the gap run from 200 to 260; 5 units on either side are treated like
        // them. There the ground may lie any distance below, so only the lower limit is checked.
        const bool overGorge = z > 195 && z < 265;
        // Near both edges and close to the middle, since ground that fits along the centre could
        // still poke through at the side of a bend.
        for (float x : {-5.4f, 0.1f, 5.4f}) {
            const Vec3 road = scene->RoadPoint(z, x);
            const float clearance = road.y - HeightOf("Ground", road).value();
            ASSERT_GT(clearance, 0.1f) << "z " << z;
            if (overGorge) continue;
            ASSERT_LT(clearance, 0.7f) << "z " << z;
            ASSERT_NEAR(HeightOf("Road", road).value(), road.y, 0.03f) << "z " << z;
            ASSERT_EQ(scene->terrain.surfaceQuery->GetDetailAtPosition(road).a, 1) << "the road's mask, z " << z;
        }
    }
    const Vec3 onBridge = scene->RoadPoint(218);
    EXPECT_GT(HeightOf("Road", onBridge).value() - HeightOf("Ground", onBridge).value(), 8);
    // The point lies in the gap between 226 and 238, where there must be no road to hit.
    EXPECT_FALSE(HeightOf("Road", scene->RoadPoint(232)));
    EXPECT_NEAR(scene->track->finishLine->transform().Position().z, 300, 0.01f);
}

TEST_F(LandscapeTest, BallRollsDownTheBendAndOverItsSeamsWithoutABump) {
    const auto ball = SceneObject::Create("Ball");
    // The ball has a radius of 0.5, so it starts one hundredth above the road.
    ball->transform().SetPosition(scene->RoadPoint(180, 0, 0.51f));
    ball->AddComponent<SphereCollider>();
    // Rolling at 20 units per second with a radius of 0.5 takes 20 / 0.5 = 40 radians per second,
    // so the limit must be well above that or the ball would skid.
    const auto body = ball->AddComponent<Rigidbody>([](Rigidbody& added) { added.maxAngularVelocity = 100; });
    const auto path = scene->track->pathContainer->path();

    float highestHop = 0;
    // The step limit ends the loop if the ball gets stuck; otherwise it stops once the ball has
    // passed z 0.
    for (int step = 0; step < 1500 && body->Position().z > 0; ++step) {
        // Steered along the road, so that no rail is touched; the vertical motion is the ball's own.
        const Vec3 heading = scene->RoadHeading(body->Position().z) * kBack;
        // Only the horizontal part of the way to the path is used, as a vertical part would press
        // the ball onto the road or lift it.
        const Vec3 toCentre = ProjectOnPlane(path->GetClosestPointOnPath(body->Position()) - body->Position(), kUp);
        body->SetLinearVelocity(heading * 20.0f + toCentre + kUp * body->LinearVelocity().y);
        Step(1, Time::kFixedDelta);
        // The distance between the ball's centre and the path less the radius: positive when it
        // hops, negative when it sinks in. The absolute value below catches both.
        const float gap = Distance(body->Position(), path->GetClosestPointOnPath(body->Position())) - 0.5f;
        // The first steps are left out while the ball drops onto the road and settles.
        if (step > 25) highestHop = std::max(highestHop, std::abs(gap));
    }
    EXPECT_THAT(body->Position(), IsNear(Vec3(0, 0.5f, 0), 0.5f));
    EXPECT_LT(highestHop, 0.025f);
}

TEST_F(LandscapeTest, ReloadRunsNoKernelAndCooksNothingAndAnotherLevelFreesTheCaches) {
    Step(2);
    const Vec3 place = scene->RoadPoint(120, 30);
    const float height = HeightOf("Ground", place).value();
    // These counts are the baseline for the reload; they are taken after two frames, so that work
    // done on first use is already included.
    const int cooked = Physics::CookCount();
    const int dispatched = Graphics::Stats().dispatches;
    const int meshCount = CountLive<Mesh>();
    const int textureCount = CountLive<Texture>();

    Load(pass);
    // Checked straight after loading, so the terrain must have come from the caches and not from
    // new kernel runs.
    EXPECT_EQ(Graphics::Stats().dispatches, dispatched);
    Step(2);
    // Exact equality is intended: the same cooked collider has to give the same height to the last
    // bit.
    EXPECT_EQ(HeightOf("Ground", place), height);
    EXPECT_TRUE(HeightOf("Road", scene->RoadPoint(120)));
    EXPECT_EQ(Physics::CookCount(), cooked);
    EXPECT_EQ(CountLive<Mesh>(), meshCount);

    // Handles to the cached textures and meshes are gathered here, because after the next load
    // there would be no scene left to find them through.
    std::vector<Handle<Object>> cached{scene->terrain.heightPass->HeightBase(), scene->terrain.heightPass->NormalBase(),
                                       scene->terrain.detailPass->OutputTexture()};
    for (const char* path : {"Terrain/Ground", "Track/Road", "Track/GroundStrip", "Track/Cutting"}) {
        cached.emplace_back(scene->root->transform().Find(path)->object().GetComponent<MeshFilter>()->sharedMesh);
    }
    for (const auto& collider : SceneManager::FindAll<MeshCollider>()) cached.emplace_back(collider->SharedMesh());
    const auto liveCount = [&] {
        return std::ranges::count_if(cached, [](const auto& object) { return bool(object); });
    };
    // Makes sure that all of them were alive to begin with; otherwise the zero expected below
    // would prove nothing.
    ASSERT_EQ(liveCount(), std::ssize(cached));

    // The landscape is the same and only the name differs, yet it counts as another level: kernels
    // run again and the old results are released.
    const LevelDescription other = MountainPass("Other");
    Load(other);
    EXPECT_GT(Graphics::Stats().dispatches, dispatched);
    Step(2);
    EXPECT_EQ(liveCount(), 0);
    // The new level's textures take the place of the old ones, so the total stays the same.
    EXPECT_EQ(CountLive<Texture>(), textureCount);
}

}  // namespace
}  // namespace vantrel
