// Boxes, meshes, physics queries and the screen.
#include "common/BoundsExtensions.h"
#include "common/PhysicsExtensions.h"
#include "common/ScreenUtils.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/PhysicsTest.h"

namespace vantrel {
namespace {

using namespace Extensions;
using namespace Utils;
using testing::ElementsAre;
using testing::Field;

constexpr float kClose = 1e-3f;

// Matches a hit by its collider alone, so that lists of hits can be compared in order without
// spelling out points and distances.
auto HitOn(const Handle<Collider>& collider) {
    return Field(&RaycastHit::collider, collider);
}

class SpaceExtensionsTest : public PhysicsTest {
protected:
    // The size is built into the mesh, which is centred on the object's origin, and the scale is
    // left alone. A test can therefore set a scale of its own and tell the two apart.
    static Handle<MeshFilter> AddShape(const Vec3& position, const Vec3& size,
                                       const Handle<Transform>& parent = nullptr) {
        const Handle<SceneObject> object = SceneObject::Create("Shape", parent);
        object->transform().SetPosition(position);
        MeshRenderer::AddTo(*object, Keep(BoxData(Bounds::CenterSize(kZero, size))), Material::Default());
        return object->GetComponent<MeshFilter>();
    }
};

TEST_F(SpaceExtensionsTest, FaceCentres) {
    // The bounds are written as centre and extents, not centre and size: the left face is at 1 - 4
    // = -3 and the right one at 1 + 4 = 5.
    const std::pair<Vec3 (*)(const Bounds&), Vec3> cases[] = {
        {GetCurrentLeftMostPosition, {-3, 2, 3}},   {GetCurrentRightMostPosition, {5, 2, 3}},
        {GetCurrentBottomMostPosition, {1, -3, 3}}, {GetCurrentTopMostPosition, {1, 7, 3}},
        {GetCurrentBackMostPosition, {1, 2, -3}},   {GetCurrentFrontMostPosition, {1, 2, 9}}};
    for (const auto& [face, center] : cases) EXPECT_EQ(face({{1, 2, 3}, {4, 5, 6}}), center);
}

TEST_F(SpaceExtensionsTest, UnionsDoNotReachForTheOrigin) {
    // Unit boxes at x 10 and 13 span 9.5 to 13.5, hence centre 11.5 and extent 2. A union that
    // started from default bounds at the origin would stretch back to 0.
    const Bounds expected{{11.5f, 0, 0}, {2, 0.5f, 0.5f}};
    Transform& root = AddShape(kZero, kOne)->transform();
    AddShape({10, 0, 0}, kOne, &root);
    // The inactive child still counts towards the union, while the root's own renderer at the
    // origin does not.
    AddShape({13, 0, 0}, kOne, &root)->object().SetActive(false);
    EXPECT_EQ(GetAllChildrenRenderersCombinedBounds(root.object()), expected);
    EXPECT_EQ(GetCombinedBounds(std::vector<Handle<Collider>>{AddBox({10, 0, 0}), AddBox({13, 0, 0})}), expected);
    EXPECT_EQ(GetCombined({}), Bounds());
}

TEST_F(SpaceExtensionsTest, MeshesAreMeasuredUnderTheirTransforms) {
    const Handle<MeshFilter> filter = AddShape({5, 0, 0}, {2, 1, 4});
    filter->transform().SetLocalScale({0.5f, 2, 1});
    filter->transform().SetEulerAngles({0, 90, 0});
    const Handle<SkinnedMeshRenderer> skin = filter->object().AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = filter->sharedMesh;
    // The mesh size times the scale, axis by axis: 2 * 0.5, 1 * 2 and 4 * 1. The rotation plays no
    // part, so the width stays 1 although the turned object is 4 wide along world x.
    const auto isScaledSize = IsNear(Vec3(1, 2, 4), kClose);
    EXPECT_THAT(
        Vec3(GetSharedMeshScaledWidth(*filter), GetSharedMeshScaledHeight(*filter), GetSharedMeshScaledDepth(*filter)),
        isScaledSize);
    EXPECT_THAT(
        Vec3(GetSharedMeshScaledXWidth(*skin), GetSharedMeshScaledHeight(*skin), GetSharedMeshScaledZWidth(*skin)),
        isScaledSize);
    // World bounds do follow the rotation: the depth of 4 now lies along x, giving 5 + 4 / 2 = 7,
    // and the width of 1 lies along z, giving 0.5.
    EXPECT_THAT(GetWorldBounds(*filter).Max(), IsNear(Vec3(7, 1, 0.5f), kClose));
    EXPECT_THAT(GetClosestVertexPositionToPositon(*filter, {9, -9, 9}), IsNear(Vec3(7, -1, 0.5f), kClose));

    filter->MeshInstance()->Clear();
    // With no vertices left to choose from, the answer falls back to the object's own position.
    EXPECT_EQ(GetClosestVertexPositionToPositon(*filter, kOne), Vec3(5, 0, 0));
    filter->sharedMesh = nullptr;
    // A missing mesh is an error, unlike an empty one.
    EXPECT_THROW(GetWorldBounds(*filter), DeadHandleError);
}

TEST_F(SpaceExtensionsTest, BoxesBecomeCubesThatFaceInwards) {
    const Owned<Mesh> mesh(ToMesh(std::vector<Bounds>{{kZero, kOne}, {{5, 0, 0}, {1, 2, 3}}}));
    // The eight corners of a box are shared by its faces: 2 * 8 vertices, and 2 * 12 triangles
    // with 3 indices each.
    EXPECT_EQ(mesh->VertexCount(), 16);
    EXPECT_EQ(mesh->IndexCount(0), 72);
    EXPECT_EQ(mesh->Data().indexFormat, IndexFormat::UInt32);
    EXPECT_EQ(mesh->LocalBounds(), Bounds::MinMax({-1, -2, -3}, {6, 2, 3}));

    const Owned<Mesh> cube(CreateCubeMesh());
    // For a cube around the origin, a corner's normal points inwards when its dot product with the
    // corner's position is negative.
    for (int i = 0; i < 8; ++i) EXPECT_LT(dot(cube->Data().normals.at(i), cube->Data().positions.at(i)), -0.7f);
}

TEST_F(SpaceExtensionsTest, TheInsideOfAMeshCollider) {
    const Handle<MeshCollider> cube = AddGround(Keep(BoxData({kZero, kOne})));
    // A second collider within the cube, in the way of rays sent along z; the answer must concern
    // the mesh collider alone.
    AddBox({0, 0, 0.5f}, Vec3(0.2f));
    // The cube reaches from -1 to 1. The last point is inside by a mere 0.0005 and is still
    // expected to count as outside, so the surface has a small margin.
    const std::pair<Vec3, bool> cases[] = {{kZero, true},      {{0.7f, -0.2f, 0.9f}, true}, {{0, 0, -2}, false},
                                           {{0, 0, 2}, false}, {{3, 0, 0}, false},          {{-0.9995f, 0, 0}, false}};
    // Whether queries hit backfaces is a global setting. The answer must not depend on it, and the
    // call must leave it as it was, whichever value it had.
    for (const bool backfaces : {false, true}) {
        Physics::SetQueriesHitBackfaces(backfaces);
        for (const auto& [position, inside] : cases) {
            EXPECT_EQ(PositionIsInsideMeshCollider(position, *cube), inside) << testing::PrintToString(position);
            EXPECT_EQ(Physics::QueriesHitBackfaces(), backfaces);
        }
    }
    EXPECT_TRUE(PositionIsInBoundsBorder({50, 1, 50}, {kZero, kOne}));
}

TEST_F(SpaceExtensionsTest, CastsKeepTaggedHitsWithinReach) {
    const Handle<Tag> tag = Spawn<Tag>("Target");
    const auto addTagged = [&](const Vec3& position) {
        Handle<BoxCollider> box = AddBox(position);
        box->object().AddComponent<TagHolder>()->tag = tag;
        return box;
    };
    const auto plain = AddBox({0, 0, 3});
    const auto beyond = addTagged({0, 0, 150});
    const auto second = addTagged({0, 0, 10});
    const auto first = addTagged({0, 0, 6});
    const auto aside = addTagged({4, 0, 5});
    // No physics step runs before the queries, so the positions just set are handed to the physics
    // world explicitly.
    Physics::SyncTransforms();

    // The nearer box at z 3 is left out for having no tag, and the one at z 150 for lying past the
    // default reach.
    EXPECT_THAT(GetRaycastHitsWithTagList({}, tag), ElementsAre(HitOn(first), HitOn(second)));
    EXPECT_THAT(GetClosestRaycastHitWithTag({}, tag), HitOn(first));
    // The nearest tagged box has its front face at 6 - 0.5 = 5.5, just out of a reach of 5.
    EXPECT_FALSE(GetClosestRaycastHitWithTag({}, tag, 5).collider);
    const Vec3 halfExtents(5, 0.1f, 0.1f);
    EXPECT_THAT(GetBoxcastHitsWithTagList(kZero, halfExtents, kForward, tag),
                ElementsAre(HitOn(aside), HitOn(first), HitOn(second)));
    // The sweep, 5 units wide to each side, meets the box at the side first, at z 4.5. Its nearest
    // corner is about 5.7 from the origin, though (3.5 across, 4.5 ahead), against 5.5 for the box
    // straight ahead, so that one is the closest.
    EXPECT_THAT(GetClosestBoxcastHitWithTag(kZero, halfExtents, kForward, tag), HitOn(first))
        << "by point, not by sweep";

    // Without a camera in the scene there is no ray to cast, which is reported by an exception and
    // not by an empty list.
    EXPECT_THROW(GetRaycastHitsListFromCameraToScreenPosition({}), std::logic_error);
    Spawn<Camera>("Camera");
    // Unlike the tagged casts, this one lists the farthest hit first, takes untagged boxes and
    // reaches the one at z 150. The box at the side is missed because the ray through the middle
    // of the screen has no width.
    EXPECT_THAT(GetRaycastHitsListFromCameraToScreenPosition(Screen::Size() / 2.0f),
                ElementsAre(HitOn(beyond), HitOn(second), HitOn(first), HitOn(plain)));
}

TEST_F(SpaceExtensionsTest, EachDriveMovesTheBodyAlongItsAxisWithinItsForce) {
    using Setter = void (*)(ConfigurableJoint&, float);
    const std::tuple<Setter, Setter, Vec3> cases[] = {{SetXDrivePositionSpring, SetXDriveMaximumForce, kRight},
                                                      {SetYDrivePositionSpring, SetYDriveMaximumForce, kUp},
                                                      {SetZDrivePositionSpring, SetZDriveMaximumForce, kForward}};
    for (const auto& [setSpring, setMaximumForce, axis] : cases) {
        const Handle<Rigidbody> body = Spawn<Rigidbody>("Body");
        body->useGravity = false;
        const Handle<ConfigurableJoint> joint = body->object().AddComponent<ConfigurableJoint>();
        // The target is off by 10 on all three axes, so movement along one axis alone shows that
        // the setter touched no other drive. The spring would pull with 100 * 10 = 1000 N, far
        // above the limit of 2 N, so the speed reached is a measure of the limit.
        joint->targetPosition = Vec3(10);
        setSpring(*joint, 100);
        setMaximumForce(*joint, 2);
        StepPhysics(25);
        EXPECT_THAT(body->LinearVelocity(), IsNear(axis, 0.05f)) << "2 N on 1 kg for 0.5 s";
        Stop(*body);
        EXPECT_EQ(body->LinearVelocity(), kZero);
    }
}

TEST_F(SpaceExtensionsTest, AScreenPointLandsOnAPlaneUnderItself) {
    const Handle<Camera> camera = Spawn<Camera>("Camera");
    // Tilted and turned by 45 degrees, the camera looks towards greater x and z and smaller y. The
    // planes x = 7, y = 7 and z = 7 are thus all ahead of it, and none is parallel to the view.
    camera->transform().SetPositionAndRotation({1, 10, 2}, Euler(45, 45, 0));
    const Vec2 pixel = Screen::Size() * Vec2(0.3f, 0.6f);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const Dimension dimension : {Dimension::X, Dimension::Y, Dimension::Z}) {
            const Vec3 point = GetScreenPointToWorldPointAtDimensionPosition(pixel, dimension, 7);
            EXPECT_NEAR(point[static_cast<int>(dimension)], 7, kClose);
            // Projecting the point back must give the same pixel, which together with the check
            // above fixes it as the spot where the pixel's ray meets the plane.
            EXPECT_THAT(Vec2(camera->WorldToScreenPoint(point)), IsNear(pixel, 0.05f));
        }
    }
}

TEST_F(SpaceExtensionsTest, ACanvasPositionAndTheWorldPointUnderItConvertBothWays) {
    const Handle<Camera> world = Spawn<Camera>("World");
    world->transform().SetPositionAndRotation({0, 5, 0}, Euler(0, 90, 0));
    // The interface camera gives up the main role, which leaves the other one as the main camera
    // for the conversion that is passed only the interface camera.
    const Handle<Camera> ui = Spawn<Camera>("Interface", [](Camera& camera) { camera.isMain = false; });
    const Handle<Canvas> canvas =
        RectTransform::CreateObject("Canvas")->object().AddComponent<Canvas>([&](Canvas& added) {
            added.renderMode = RenderMode::ScreenSpaceCamera;
            added.worldCamera = ui;
            added.planeDistance = 10;
        });
    // The world camera looks along +x with its right towards -z, so 1 right, 2 up and 10 ahead of
    // (0, 5, 0) is (10, 7, -1).
    EXPECT_THAT(ScreenSpaceCameraPositionToWorldPosition({1, 2, 10}, *ui, *canvas), IsNear(Vec3(10, 7, -1), kClose));
    // The point is 20 ahead, 4 up and 2 to the right. Seen on a canvas 10 away, half that depth,
    // the offsets halve to (1, 2).
    EXPECT_THAT(WorldPositionToScreenSpaceCameraPosition({20, 9, -2}, *world, *ui, *canvas),
                IsNear(Vec2(1, 2), kClose));
}

}  // namespace
}  // namespace vantrel
