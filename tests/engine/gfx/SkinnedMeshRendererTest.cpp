/*
 * Skins a single triangle to two bones, moves one of them and checks that both the world bounds
 * and the rendered image follow. One bone is a separate object and the other is the skin's own
 * transform, which stays in place.
 */
#include "engine/gfx/Camera.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using SkinnedMeshRendererTest = EngineTest;

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesByWeight) {
    MeshData triangle;
    triangle.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    triangle.Triangles() = {0, 1, 2};
    triangle.RecalculateNormals();
    const Owned<Mesh> mesh = CreateOwned<Mesh>(triangle);
    Transform& bone = SceneObject::Create("Bone")->transform();
    const Handle<SkinnedMeshRenderer> skin = Spawn<SkinnedMeshRenderer>("Skin");
    skin->sharedMesh = mesh;
    skin->SetSharedMaterial(Material::Default());
    skin->bones = {{&bone, Mat4(1)}, {&skin->transform(), Mat4(1)}};
    // The first vertex is shared equally by both bones; the empty entries follow bone 0 entirely,
    // as the bounds below show.
    skin->influences = {{.bones = {0, 1, 0, 0}, .weights = {0.5f, 0.5f, 0, 0}}, {}, {}};
    Spawn<Camera>("Camera")->transform().SetPosition({0, 0, -5});
    const auto centerPixel = [] {
        const Bitmap screen = Graphics::CaptureScreen();
        return screen.GetPixel(screen.Width() / 2, screen.Height() / 2);
    };
    const Color covered = centerPixel();

    bone.SetPosition({4, 0, 0});
    // With the bone 4 to the right, the first vertex goes from -1 to -1 + 0.5 * 4 = 1 and the last
    // from 1 to 5. The triangle thus leaves the centre of the screen.
    EXPECT_EQ(skin->WorldBounds(), Bounds::MinMax({1, -1, 0}, {5, 1, 0}));
    EXPECT_NE(centerPixel(), covered);
}

}  // namespace
}  // namespace vantrel
