/*
 * Scatters clouds along the road and for 160 m past both its ends. One pass steps down the level
 * at random intervals and hangs each cloud at a random height and offset, measured from the road
 * point at that z. The meshes come from a small set of seeded variants kept in Resources, and the
 * whole pass shares one material.
 */
#include "content/levels/Clouds.h"

#include "content/levels/LevelScene.h"
#include "content/models/ModelBuilder.h"
#include "engine/core/Resources.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

constexpr int kVariants = 4;
constexpr float kOverhang = 160;  ///< sky that is filled beyond the road's ends, m

/// About five units wide: a row of puffs that is tallest in the middle.
Handle<Mesh> CloudMesh(int variant) {
    return Resources::Shared<Mesh>(fmt::format("Cloud{}", variant), [&] {
        RandomStream random(variant + 1);
        const ModelBuilder model;
        for (float x : {-1.7f, -0.8f, 0.1f, 1.0f, 1.8f}) {
            // The radius shrinks away from the middle: about 1.12 at x = 0.1 but 0.64 at x = -1.7,
            // before the random fifth either way.
            const float radius = (1.15f - 0.3f * std::abs(x)) * random.Range(0.8f, 1.2f);
            model.Jittered(0.04f, variant)
                .At({x, 0, random.Range(-0.45f, 0.45f)})
                .Scaled(radius)
                .Lathe({{0.75f, -0.1f}, {1, 0.2f}, {0.88f, 0.6f}, {0.5f, 0.92f}, {0, 1.02f}}, 7);
        }
        return model.ToMesh("Cloud");
    });
}

}  // namespace

void Clouds::operator()(LevelScene& scene) const {
    // Mostly self-lit, since they are seen from below.
    const auto material = Create<Material>("Standard/Lit", "Cloud");
    material->SetColor("_Color", color.Scaled(0.45f));
    material->SetColor("_EmissionColor", color.Scaled(0.7f));
    material->EnableKeyword("_EMISSION");

    RandomStream random;
    float side = 1;
    // With a spacing of 32 the steps run from 19.2 to 44.8 m. The spacing must be positive, or z
    // would not reach the end.
    for (float z = -kOverhang; z < scene.RoadEnd() + kOverhang; z += spacing * random.Range(0.6f, 1.4f)) {
        side = -side;
        const Vec3 road = scene.RoadPoint(z);
        // Sides alternate, and the centre stays at least 8 m off the road's middle.
        const Vec3 position{road.x + side * random.Range(8.0f, 85.0f), road.y + altitude * random.Range(1.0f, 1.6f), z};
        const auto cloud = scene.Add("Cloud", position, Euler(0, random.Range(-30.0f, 30.0f), 0));
        cloud->SetLayer(kBackdropLayer);
        cloud->transform().SetLocalScale(Vec3(1, 1.15f, 1) * random.Range(4.5f, 8.0f));
        MeshRenderer::AddTo(*cloud, CloudMesh(random.Range(0, kVariants)), material)->receiveShadows = false;
    }
}

}  // namespace vantrel
