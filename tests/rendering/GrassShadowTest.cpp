/*
 * Compares the brightness of the ground on either side of a small patch of grass, before and after
 * the grass is set to cast shadows. The sunward side must not change, and the far side must
 * darken.
 */
#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/scatter/GrassField.h"
#include "dorvan/terrain/TerrainTest.h"
#include "engine/gfx/Environment.h"
#include "rendering/shadows/DynamicShadowMap.h"

namespace vantrel::Dorvan {
namespace {

using GrassShadowTest = TerrainTest;

TEST_F(GrassShadowTest, GrassShadesTheGroundBehindItOnlyWhenItCasts) {
    Handle<GPUTerrainGrassSystem> grass;
    Handle<Camera> camera;
    Build([&] {
        AddStamp(Level(0));
        grass = AddGrassField(*rig.generator);
        grass->spacing = 0.2f;
        grass->cullNoiseThreshold = 0;
        grass->scaleRange = Vec2(2);
        // Without wind the blades stand still, so the two pictures can be compared exactly.
        grass->windStrength = 0;
        GPUTerrainDensityVolume::CreateUnder(grass->object(), "Patch", {{10, 0, 50}, {1, 1, 1}})->baseInfluence = 1;

        const Handle<Light> sun = Spawn<Light>("Sun");
        // The sun stands 20 degrees high and shines towards +z, so a blade's shadow reaches about
        // 2.7 times its height beyond the patch at z = 50. That puts 52.3 in the shade and leaves
        // 48 in the sun.
        sun->transform().SetRotation(Euler(20, 0, 0));
        Spawn<Environment>("Environment")->sun = sun;
        Spawn<DynamicShadowMap>("Shadows", [](DynamicShadowMap& map) { map.bias = 0.001f; });
        camera = AddCamera({10, 7, 46}, {10, 0, 50});
    });
    const auto brightnessAt = [&](float z) {
        // Lets a changed setting reach the picture before it is captured.
        Step(2);
        const Vec2i pixel(camera->WorldToScreenPoint({10, 0, z}));
        return Graphics::CaptureScreen().GetPixel(pixel.x, pixel.y).g;
    };
    const float before = brightnessAt(48);
    const float behind = brightnessAt(52.3f);

    grass->castShadows = true;
    EXPECT_EQ(brightnessAt(48), before);
    EXPECT_LT(brightnessAt(52.3f), behind - 0.03f);
}

}  // namespace
}  // namespace vantrel::Dorvan
