/*
 * Builds scenes of quads, unlit materials and an orthographic camera, and reads single pixels back
 * through a screenshot.
 */
#include "support/GraphicsTest.h"

namespace vantrel {

void GraphicsTest::TearDown() {
    // Cleared while the engine still exists, before the base class destroys it and looks at the
    // logged problems.
    created.Clear();
    EngineTest::TearDown();
}

MeshData GraphicsTest::Quad(int cells) {
    MeshData quad;
    const auto row = static_cast<uint32_t>(cells + 1);
    // Vertices run row by row, and those of the last column or row start no cell. With one cell
    // only vertex 0 does, giving triangles 0, 2, 1 and 1, 2, 3.
    for (uint32_t i = 0; i < row * row; ++i) {
        const Vec2 uv = Vec2(i % row, i / row) / static_cast<float>(cells);
        quad.positions.emplace_back(uv - 0.5f, 0);
        quad.uv[0].push_back(uv);
        if (uv.x == 1 || uv.y == 1) continue;
        quad.Triangles().insert(quad.Triangles().end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
    quad.RecalculateNormals();
    return quad;
}

Handle<Material> GraphicsTest::Unlit(const Color& color, std::string_view shader) {
    auto material = Create<Material>(shader);
    material->SetColor("_Color", color);
    return material;
}

Handle<Camera> GraphicsTest::AddCamera() {
    return Spawn<Camera>("Camera", [](Camera& camera) {
        camera.transform().SetPosition({0, 0, -10});
        camera.orthographic = true;
        camera.orthographicSize = 4;
        camera.backgroundColor = kBlack;
        camera.antiAliasing = false;
    });
}

Handle<MeshRenderer> GraphicsTest::AddQuad(const Handle<Material>& material, const Vec3& position, float side) {
    const Handle<SceneObject> object = SceneObject::Create("Quad");
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(Vec3(side));
    return MeshRenderer::AddTo(*object, Create<Mesh>(Quad()), material);
}

Color GraphicsTest::ColorAt(const Vec3& point) {
    // With `AddCamera` on the 64 px screen a unit is 8 px, so x = 1 in the world falls in column
    // 40.
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
    return Screenshot().GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

}  // namespace vantrel
