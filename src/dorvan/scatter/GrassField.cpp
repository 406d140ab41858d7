/*
 * Builds a grass system with a ready-made look and hangs it below a terrain. AddGrassField creates
 * the child object and hands AuthorGrass to AddComponent, which fills in the component's settings.
 * The tuft mesh, the material and the wind texture are asked for by key, each with a function that
 * can make it, so no asset file is needed for them here. The new system also goes into the
 * generator's own list.
 */
#include "dorvan/scatter/GrassField.h"

#include "engine/core/Resources.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/math/Noise.h"

namespace vantrel::Dorvan {
namespace {

/// Blades that fan out from one root. They start below it, because the faceted ground strays from the height map.
MeshData Tuft() {
    struct Blade {
        float heading;  ///< degrees
        float height;   ///< m
        float reach;    ///< of the tip, m
    };
    constexpr std::array<Blade, 4> kBlades{
        {{0, 0.62f, 0.08f}, {70, 0.45f, 0.3f}, {185, 0.5f, 0.26f}, {295, 0.38f, 0.32f}}};
    constexpr float kHalfWidth = 0.11f;
    constexpr float kRootDepth = 0.15f;

    MeshData tuft;
    for (const Blade& blade : kBlades) {
        const Quat turn = Euler(0, blade.heading, 0);
        // Each blade is a single triangle: two root corners 0.22 m apart and 0.15 m below the
        // ground, and a tip that leans out by `reach`. The second blade, turned by 70 degrees, has
        // its tip 0.45 m up and 0.3 m out.
        for (const Vec3& corner : {Vec3(-kHalfWidth, -kRootDepth, 0), Vec3(kHalfWidth, -kRootDepth, 0),
                                   Vec3(0, blade.height, blade.reach)}) {
            // Taken before the corner is added, so it is that corner's own index. Blades share no
            // vertices: four of them give 12 vertices and the indices 0 to 11.
            tuft.Triangles().push_back(static_cast<uint32_t>(tuft.positions.size()));
            tuft.positions.push_back(turn * corner);
            // The sign of y tells tip from root, so v runs from 0 at the buried corners to 1 at
            // the tip.
            tuft.uv[0].emplace_back(0.5f, corner.y > 0 ? 1 : 0);
        }
    }
    return tuft;
}

Handle<Texture2D> CreateWindNoise() {
    constexpr int kSide = 32;
    constexpr float kTexelsPerGust = 9;
    Bitmap pixels(kSide, kSide, TextureFormat::R8);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Noise between -1 and 1 becomes 0.2 to 1, which an R8 texel holds without clipping.
            pixels.SetPixel(x, y, Color(0.6f + 0.4f * Noise::Simplex(Vec2(x, y) / kTexelsPerGust), 0, 0));
        }
    }
    Handle<Texture2D> texture = Create<Texture2D>(std::move(pixels), "WindNoise");
    // The noise does not tile: 32 texels at 9 a gust end in mid-gust. Mirroring makes neighbouring
    // repeats meet at equal texels, where plain repetition would show a seam.
    texture->wrapMode = WrapMode::Mirror;
    return texture;
}

void AuthorGrass(GPUTerrainGrassSystem& grass) {
    grass.computeShader = ComputeShader::Find("Dorvan/GrassKernels");
    grass.instanceMesh = Resources::Shared<Mesh>("Dorvan/GrassTuft", [] { return Create<Mesh>(Tuft(), "GrassTuft"); });
    grass.grassMaterial =
        Resources::Shared<Material>("Dorvan/GrassMaterial", [] { return Create<Material>("Dorvan/Grass", "Grass"); });
    grass.windNoiseTexture = Resources::Shared<Texture2D>("Dorvan/WindNoise", CreateWindNoise);
    grass.healthyColor = Color::Hex(0x6CC841);
    grass.dryColor = Color::Hex(0xA6DA45);
    grass.lightColor = {0.9f, 1, 0.4f, 0.08f};
    grass.ambientStrength = 0.18f;
    grass.spacing = 0.8f;
    grass.maxSteepness = 0.15f;
    grass.cullNoiseScale = 0.22f;
    grass.cullNoiseThreshold = 0.42f;
    grass.scaleRange = {0.7f, 1.35f};
    grass.drawDistance = 35;
    grass.fadeRange = 25;
}

}  // namespace

Handle<GPUTerrainGrassSystem> AddGrassField(GPUTerrainGenerator& generator, std::string name) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name), Handle(&generator.transform()));
    // Each call appends another system, even under a name already used. The caller gets a copy of
    // the handle, so later growth of the list does not affect it.
    return generator.grassSystems.emplace_back(object->AddComponent<GPUTerrainGrassSystem>(AuthorGrass));
}

}  // namespace vantrel::Dorvan
