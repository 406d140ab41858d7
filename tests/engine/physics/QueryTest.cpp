/*
 * Casts rays and boxes at colliders placed by hand and compares the hits with distances worked out
 * from their sizes. Queries see transforms and meshes as physics last took them over, so a test
 * that changes one needs a sync or a step before the cast that looks for the change. An empty ray
 * starts at the origin and looks along z.
 */
#include "engine/physics/Physics.h"
#include "support/PhysicsTest.h"

namespace vantrel {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysMeetEveryShapeWhereItsTransformPutsIt) {
    const Handle<Mesh> cube = Keep(BoxData({kZero, kOne}));
    const Handle<MeshCollider> hull = AddGround(cube);
    hull->SetConvex(true);
    const Handle<CapsuleCollider> capsule = Spawn<CapsuleCollider>("Capsule");
    capsule->SetDirection(CapsuleCollider::Axis::X);
    capsule->SetCenter({0.5f, 0, 0});
    // The roll of 90 turns the local x axis, scaled by 3, upwards. The box thus reaches 0.5 * 3 =
    // 1.5 and the cube mesh 1 * 3 = 3. The capsule's centre moves up by 0.5 * 3 and its end lies 3
    // beyond that, at 4.5.
    const std::vector<std::pair<Handle<Collider>, float>> tops{{AddBox(kZero), 1.5f},
                                                               {Spawn<SphereCollider>("Sphere"), 1.5f},
                                                               {capsule, 4.5f},
                                                               {hull, 3},
                                                               {AddGround(cube), 3}};

    float x = 0;
    for (const auto& [collider, top] : tops) {
        // Moves on before the first use, so each shape is tested away from those still waiting
        // where they were spawned.
        SCOPED_TRACE(x += 20);
        collider->transform().SetPositionAndRotation({x, 0, 0}, Euler(0, 0, 90));
        collider->transform().SetLocalScale({3, 1, 2});
        Physics::SyncTransforms();
        const auto hit = Physics::Raycast({{x, 5000, 0}, kDown});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_THAT(hit->point, IsNear(Vec3(x, top, 0), 0.01f));
        EXPECT_THAT(hit->normal, IsNear(kUp, 0.02f));
        EXPECT_NEAR(collider->WorldBounds().Max().y, top, 1e-4f);
        EXPECT_FALSE(Physics::Raycast({{x, 10, 0}, kDown}, 9.9f - top)) << "too short";
        // The start at 0.5 lies within every one of these shapes, and a shape is not hit from its
        // own inside.
        EXPECT_FALSE(Physics::Raycast({{x, 0.5f, 0}, kDown})) << "from inside";
    }
}

TEST_F(QueryTest, LayersAndTheTriggerChoiceFilterHitsWhichComeNearestFirst) {
    const Handle<Collider> far = AddGround(Keep(BoxData({{0, 0, 9}, kOne})));
    const Handle<Collider> near = AddBox({0, 0, 3});
    const Handle<Collider> trigger = AddBox({0, 0, 6});
    near->object().SetLayer(4);
    trigger->SetTrigger(true);
    const auto struck = [](auto... filter) {
        std::vector<Handle<Collider>> colliders;
        for (const RaycastHit& hit : Physics::RaycastAll({}, kInfinity, filter...)) colliders.push_back(hit.collider);
        return colliders;
    };

    EXPECT_EQ(struck(), std::vector({near, trigger, far}));
    EXPECT_EQ(struck(~MaskOf(4), QueryTriggers::Ignore), std::vector({far}));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(struck(), std::vector({near, far}));
    near->SetEnabled(false);
    // A choice given with the call overrides the general switch, which is still off here.
    EXPECT_EQ(struck(kAllLayers, QueryTriggers::Collide), std::vector({trigger, far}));
    EXPECT_FALSE(Physics::Raycast({kZero, kZero}));
}

TEST_F(QueryTest, TriangleHitsTellTheirTriangleAndBackFacesNeedTheSwitch) {
    AddGround(RoadMesh(20));
    const auto hit = Physics::Raycast({{-49, 1, -18.5f}, kDown});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->triangleIndex, 3);
    // The road runs from -60 to 60 across and from -20 to 20 along, so -49 lies 11 into 120 and
    // -18.5 lies 1.5 into 40.
    EXPECT_THAT(hit->textureCoord, IsNear(Vec2(11.0f / 120, 1.5f / 40), 1e-4f));

    const Ray fromBelow{{1, -1, 1}, kUp};
    EXPECT_FALSE(Physics::Raycast(fromBelow));
    Physics::SetQueriesHitBackfaces(true);
    // The normal stays that of the face and is not turned towards the start of the ray.
    EXPECT_THAT(Physics::Raycast(fromBelow).value().normal, IsNear(kUp, 1e-5f));
}

TEST_F(QueryTest, ASweptBoxTouchesWhatARayWouldPass) {
    const Handle<Collider> beside = AddBox({1.2f, 0, 5});
    AddBox({2, 0, 3});
    AddGround(Keep(BoxData({{0, -1.5f, 10}, kOne})));
    // The swept box reaches 1 to each side, so it touches the first box, which begins at x = 0.7,
    // and misses the second, which begins at 1.5. The first one's front at z = 4.5 is met after
    // 3.5.
    const std::vector<RaycastHit> hits = Physics::BoxCastAll({kZero, kOne}, kForward);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, beside);
    EXPECT_NEAR(hits[0].distance, 3.5f, 0.01f);
    EXPECT_THAT(hits[0].normal, IsNear(kBack, 0.01f));
    EXPECT_NEAR(hits[1].distance, 8, 0.05f);
    EXPECT_GE(hits[1].triangleIndex, 0);
}

TEST_F(QueryTest, AMovedColliderIsSeenAfterASyncOrAStep) {
    const Handle<Collider> box = AddBox({0, 0, 5});
    const auto distance = [] { return Physics::Raycast({}).value().distance; };
    EXPECT_FLOAT_EQ(distance(), 4.5f);
    box->transform().SetPosition({0, 0, 7});
    EXPECT_FLOAT_EQ(distance(), 4.5f);
    Physics::SyncTransforms();
    EXPECT_FLOAT_EQ(distance(), 6.5f);
    box->transform().SetLocalScale(Vec3(2));
    StepPhysics(2);
    EXPECT_FLOAT_EQ(distance(), 6);
}

TEST_F(QueryTest, AMeshIsCookedOnceUntilItChangesAndMayDieUnderItsCollider) {
    const Handle<Mesh> mesh = Create<Mesh>(BoxData({{0, 0, 5}, kOne}));
    for (int load = 0; load < 2; ++load) {
        const Handle<Collider> collider = AddGround(mesh);
        EXPECT_TRUE(Physics::Raycast({}));
        DestroyImmediate(Handle(&collider->object()));
    }
    // The second collider reused what was cooked for the first, although that one was already
    // destroyed.
    EXPECT_EQ(Physics::CookCount(), 1);

    AddGround(mesh);
    StepPhysics(2);
    mesh->SetData(BoxData({{0, 0, 8}, kOne}));
    StepPhysics();
    EXPECT_NEAR(Physics::Raycast({}).value().distance, 7, 1e-4f);
    EXPECT_EQ(Physics::CookCount(), 2);

    DestroyImmediate(mesh);
    // The collider keeps its last cooked shape until the next step takes note that the mesh is
    // gone.
    EXPECT_TRUE(Physics::Raycast({}));
    StepPhysics();
    EXPECT_FALSE(Physics::Raycast({}));
}

}  // namespace
}  // namespace vantrel
