/*
 * Checks the tube mesh that a RopeVisual builds for a slingshot band, both held at a point and let
 * go. AddRope creates the band, Run steps frames and updates it, and Node reads the mesh back as
 * ring centres in world space. The default band has its ends at rings 0 and 32 and the middle of
 * its pouch at ring 16, which the tests use as fixed indices.
 */
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/slingshot/RopeVisual.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class RopeVisualTest : public EngineTest {
protected:
    // A, B and C are world positions, while the mesh is local to an object that is moved and
    // turned, so mixing up the two spaces would show. The author callback runs after the defaults
    // and may override them. Drawing is left off; a test that needs it turns it on afterwards.
    void AddRope(const std::function<void(RopeVisual&)>& author = [](RopeVisual&) {}) {
        Graphics::SetDrawingEnabled(false);
        const Handle<SceneObject> object = SceneObject::Create("Band");
        object->transform().SetPositionAndRotation({1, 2, 3}, Euler(0, 40, 0));
        renderer = MeshRenderer::AddTo(*object, nullptr, nullptr);
        rope = object->AddComponent<RopeVisual>([&](RopeVisual& band) {
            band.A = {-3, 2, 0};
            band.B = {0, 1, -5};
            band.C = {3, 2, 0};
            author(band);
        });
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            rope->UpdateRope();
        }
    }

    const MeshData& Tube() const { return renderer->SharedMesh()->Data(); }

    /// The centre of a ring of the tube, in world space.
    Vec3 Node(size_t index, size_t sides = 12) const {
        // Vertices lie ring after ring, so ring 2 of 12 sides takes up 24 to 35. The sides passed
        // in must match the band's, or the average mixes two rings.
        Vec3 sum;
        for (size_t side = 0; side < sides; ++side) sum += Tube().positions.at(index * sides + side);
        return rope->transform().TransformPoint(sum / static_cast<float>(sides));
    }

    Handle<MeshRenderer> renderer;
    Handle<RopeVisual> rope;
};

TEST_F(RopeVisualTest, HoldsAPouchAcrossTheCarThenSnapsBackAndSags) {
    AddRope();
    Run(30);
    EXPECT_THAT(Node(0), IsNear(rope->A, 1e-4f));
    // The pouch is a straight piece 0.8 long centred on B, from ring 14 to ring 18.
    EXPECT_THAT(Node(14), IsNear(Vec3(-0.4f, 1, -5), 1e-4f));
    EXPECT_THAT(Node(18), IsNear(Vec3(0.4f, 1, -5), 1e-4f));
    EXPECT_THAT(Node(32), IsNear(rope->C, 1e-4f));

    rope->SetReleased(true);
    Run(900);
    // Back in line with the ends in z, and hanging below their height of 2.
    EXPECT_NEAR(Node(16).z, 0, 0.05f);
    EXPECT_THAT(Node(16).y, testing::AllOf(testing::Gt(1), testing::Lt(1.9f)));
}

TEST_F(RopeVisualTest, TheTubeFacesOutwardsAndIsMappedAlongItsLength) {
    AddRope([](RopeVisual& band) { band.uvRepeatsAlong = 4; });
    MeshData faces = Tube();
    faces.RecalculateNormals();
    // The recalculated normals follow the winding of the triangles. A tube turned inside out would
    // give negative products; above 0.5 means less than 60 degrees apart.
    for (size_t i = 0; i < faces.normals.size(); ++i) ASSERT_GT(dot(faces.normals[i], Tube().normals[i]), 0.5f);
    // The last vertex is side 11 of 12, so u stops at 11/12: a ring does not repeat its first
    // vertex at the seam.
    EXPECT_THAT(Tube().uv[0].back(), IsNear(Vec2(11.0f / 12, 4), 1e-4f));
}

TEST_F(RopeVisualTest, OddSettingsStillGiveASoundTube) {
    const std::vector<std::function<void(RopeVisual&)>> oddities{
        [](RopeVisual& band) { band.midSpanNodes = 99; },      [](RopeVisual& band) { band.midSpanNodes = 1; },
        [](RopeVisual& band) { band.useMidSpanLine = false; }, [](RopeVisual& band) { band.segments = 0; },
        [](RopeVisual& band) { band.A = band.B = band.C; },    [](RopeVisual& band) { band.fixedTotalLength = false; }};
    for (const auto& oddity : oddities) {
        AddRope([&](RopeVisual& band) {
            // Two sides cannot enclose a tube, and the band is expected to use three, hence the
            // divisions by 3 below.
            band.radialSides = 2;
            oddity(band);
        });
        Run(10);
        const size_t nodes = Tube().positions.size() / 3;
        EXPECT_THAT(Node(nodes / 2, 3), IsNear(rope->B, 1e-3f));
        EXPECT_THAT(Node(nodes - 1, 3), IsNear(rope->C, 1e-3f));
        for (const Vec3& vertex : Tube().positions) ASSERT_TRUE(IsFinite(vertex));
    }
}

// Nodes a twentieth of a millimetre apart still give the band its direction.
TEST_F(RopeVisualTest, TheRingsOfEvenAVeryShortPouchLieAcrossTheBand) {
    AddRope([](RopeVisual& band) { band.midSpanLength = 1e-4f; });
    Run(1);
    constexpr size_t kMiddle = 16;
    constexpr size_t kSides = 12;
    for (size_t side = 0; side < kSides; ++side) {
        const Vec3 vertex = rope->transform().TransformPoint(Tube().positions.at(kMiddle * kSides + side));
        // The pouch runs along the world's x axis, so a ring square to it has its vertices at the
        // centre's x. A direction lost to rounding would tilt the ring and spread them.
        EXPECT_NEAR(vertex.x, Node(kMiddle).x, 1e-5f) << side;
    }
}

TEST_F(RopeVisualTest, OnlyItsVerticesGoToTheGpuAgainAndItsBoundsStayFixed) {
    AddRope();
    Graphics::SetDrawingEnabled(true);
    renderer->SetSharedMaterial(Material::Default());
    const Handle<Camera> camera = Spawn<Camera>("Camera");
    camera->transform().SetPosition({0, 2, -15});
    // These frames take the first full upload, indices included, so that the loop counts just what
    // a later frame sends.
    Run(2);
    // Per vertex a position, a normal and one set of texture coordinates.
    const auto vertexBytes = static_cast<int64_t>(Tube().positions.size() * (2 * sizeof(Vec3) + sizeof(Vec2)));
    const Bounds fixed{kZero, Vec3(50)};
    for (const bool released : {false, true}) {
        rope->SetReleased(released);
        for (int frame = 0; frame < 3; ++frame) {
            const Vec3 before = Node(16);
            Run(1);
            EXPECT_EQ(Graphics::Stats().indexBytesUploaded, 0);
            EXPECT_EQ(Graphics::Stats().vertexBytesUploaded, vertexBytes);
            EXPECT_EQ(renderer->SharedMesh()->LocalBounds(), fixed);
            if (released) {
                EXPECT_GT(Distance(Node(16), before), 1e-4f) << "a released band swings";
            }
        }
    }
}

TEST_F(RopeVisualTest, StandsStillWhileOffScreen) {
    AddRope();
    const Handle<Camera> camera = Spawn<Camera>("Camera");
    // At z = 200 and not yet turned, the camera looks away from the band. Although released and
    // updated, the band must stay at B until the camera faces it.
    camera->transform().SetPosition({0, 0, 200});
    rope->SetReleased(true);
    Run(10);
    EXPECT_THAT(Node(16), IsNear(rope->B, 1e-4f));
    camera->transform().LookAt(kZero);
    Run(10);
    EXPECT_GT(Distance(Node(16), rope->B), 0.5f);
}

}  // namespace
}  // namespace vantrel
