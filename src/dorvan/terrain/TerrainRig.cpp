/*
 * Assembles a terrain on one object: palette variables, height and detail passes, a generator that
 * refers to both, a surface query, and a first mesh system on a child. The order matters, because
 * the generator copies the passes' handles from the rig and AddMeshSystem needs the generator.
 * Later calls to AddStamp and AddMeshSystem append to the lists of the height pass and the
 * generator. The quad and the stock materials are shared by name through Resources.
 */
#include "dorvan/terrain/TerrainRig.h"

#include "dorvan/terrain/GPUTerrainStampLayer.h"
#include "dorvan/terrain/GlobalShaderVariables.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace vantrel::Dorvan {
namespace {

constexpr float kHeightTexelsPerMetre = 2;
constexpr float kDetailTexelsPerMetre = 3;
constexpr float kVerticesPerMetre = 1.0f / 3;
constexpr int kBlurIterations = 2;

Handle<Mesh> ShapeQuad() {
    return Resources::Shared<Mesh>("Dorvan/ShapeQuad", [] {
        MeshData quad;
        quad.uv[0] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        // The quad is one unit wide, flat in x and z and centred on its origin, so a marker's
        // scale equals its diameters.
        for (const Vec2& corner : quad.uv[0]) quad.positions.emplace_back(corner.x - 0.5f, 0, corner.y - 0.5f);
        quad.Triangles() = GridTriangles(2, 2);
        return Create<Mesh>(std::move(quad), "ShapeQuad");
    });
}

// The shader's name is part of the key, so each shader gets a shared material of its own.
Handle<Material> SharedMaterialOf(std::string_view shaderName) {
    return Resources::Shared<Material>(fmt::format("{} material", shaderName),
                                       [&] { return Create<Material>(shaderName, std::string(shaderName)); });
}

Handle<Material> GroundMaterial() {
    return Resources::Shared<Material>("Dorvan/Ground", [] {
        Handle<Material> material = Create<Material>("Dorvan/Terrain", "Terrain");
        // Without a detail map no mask is set, not even the one in alpha.
        material->SetTexture("_SDFTex", Create<Texture2D>(Bitmap(1, 1)));
        return material;
    });
}

void AuthorHeightPass(GPUTerrainHeightPass& pass) {
    // The longest side in metres whose texels still fit the limit: 4096 texels at two a metre
    // reach 2048 m.
    pass.maxWorldDimension = static_cast<float>(pass.hardTextureLimit) / kHeightTexelsPerMetre;
    pass.blurIterations = kBlurIterations;
    pass.computeShader = ComputeShader::Find("Dorvan/TerrainHeight");
}

void AuthorDetailPass(GPUTerrainDetailPass& pass) {
    pass.resolutionDensity = kDetailTexelsPerMetre;
    pass.quadMesh = ShapeQuad();
    pass.stampMaterial = SharedMaterialOf("Dorvan/DetailStamp");
    pass.lineMaterial = SharedMaterialOf("Dorvan/DetailLine");
}

void AuthorMeshSystem(GPUTerrainMeshSystem& system) {
    system.bakerShader = ComputeShader::Find("Dorvan/TerrainBaker");
    system.terrainMaterial = GroundMaterial();
    system.vertexDensity = kVerticesPerMetre;
    system.colliderLOD = 1;
}

}  // namespace

TerrainRig TerrainRig::AddTo(SceneObject& root, const Bounds& box, const TerrainPalette& palette) {
    // Filled in the set-up callback, since the palette has to be there before the variables are
    // enabled.
    root.AddComponent<GlobalShaderVariables>([&](GlobalShaderVariables& variables) { palette.AddTo(variables); });
    TerrainRig rig;
    rig.heightPass = root.AddComponent<GPUTerrainHeightPass>(AuthorHeightPass);
    rig.detailPass = root.AddComponent<GPUTerrainDetailPass>(AuthorDetailPass);
    rig.generator = root.AddComponent<GPUTerrainGenerator>([&](GPUTerrainGenerator& generator) {
        // Relative to the root: a box centred at x = 10 on a root at x = 4 gives an offset of 6.
        generator.boundsOffset = box.center - root.transform().Position();
        generator.boundsSize = box.Size();
        generator.heightPass = rig.heightPass;
        generator.detailPass = rig.detailPass;
    });
    rig.surfaceQuery = root.AddComponent<GPUTerrainSurfaceQuery>();
    rig.meshSystem = rig.AddMeshSystem("Ground");
    return rig;
}

Handle<HeightmapStamp> TerrainRig::AddStamp(SceneObject& object, StampMode mode) const {
    // Both must exist before the stamp is added, as it looks them up on being enabled.
    if (!object.GetComponent<MeshFilter>()) object.AddComponent<MeshFilter>();
    if (!object.GetComponent<MeshRenderer>()) object.AddComponent<MeshRenderer>();
    return heightPass->stamps.emplace_back(
        object.AddComponent<HeightmapStamp>([mode](HeightmapStamp& stamp) { stamp.mode = mode; }));
}

Handle<GPUTerrainMeshSystem> TerrainRig::AddMeshSystem(std::string name) const {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name), Handle(&generator->transform()));
    MeshRenderer::AddTo(*object, nullptr, GroundMaterial());
    object->AddComponent<MeshCollider>();
    return generator->meshPasses.emplace_back(object->AddComponent<GPUTerrainMeshSystem>(AuthorMeshSystem));
}

void TerrainRig::AddMarker(GPUTerrainStampLayer& layer, const Vec3& position, const Vec2& diameters, float yaw) {
    const Handle<SceneObject> marker = SceneObject::Create("Marker", Handle(&layer.transform()));
    marker->transform().SetPositionAndRotation(position, Euler(0, yaw, 0));
    // The quad has no height, so y stays 1. The scale is local, so a scaled layer scales the
    // diameters too.
    marker->transform().SetLocalScale({diameters.x, 1, diameters.y});
    MeshRenderer::AddTo(*marker, ShapeQuad(), Material::Default());
}

}  // namespace vantrel::Dorvan
