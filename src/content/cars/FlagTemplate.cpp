// The flag that marks how far a run got, and the coins that burst from it.
#include "content/GameLayers.h"
#include "content/cars/CarParts.h"
#include "content/cars/Cars.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/run/Coin.h"
#include "game/run/FlagPole.h"
#include "rendering/shadows/DynamicShadowCaster.h"

namespace vantrel {
namespace {

// Supplies the flag as a resource shared by name, with its settings already filled in. The visible
// pole is a child object, while the FlagPole component sits on the root and holds the motion,
// sound and coin values. The coins come from a second template built alongside it. Pole height and
// coin radius feed both the meshes and the settings, so changing a constant keeps the two in step.
constexpr float kFlagHeight = 3.2f;  ///< m
/// The pole is planted where the car stopped, so it stands this far to its left, clear of the widest car; m. The cloth
/// flies to the right, above the car's roof.
constexpr float kBesideCar = 1.8f;
constexpr float kCoinRadius = 0.3f;  ///< m
constexpr Color kCloth = Color::Hex(0xFF4438);

Handle<Mesh> FlagMesh() {
    constexpr int kFolds = 6;
    ModelBuilder flag;
    flag.Painted(CarParts::kIvory).Cylinder(0.06f, kFlagHeight, 6);
    flag.Painted(CarParts::kDark).Cone(0.26f, 0.16f, 8, 0.12f);
    flag.Painted(CarParts::kGold).At(kUp * kFlagHeight).Sphere(0.14f, 1);

    std::vector<ModelBuilder::Ring> cloth;
    // Seven rings make the cloth. At the pole `along` is 0, so there is no sway and the height is
    // 1 m; at the tip it is 1, which gives a length of 1.5 m and a height of 0.04 m.
    for (int fold = 0; fold <= kFolds; ++fold) {
        // The cast keeps this from being an integer division, which would give 0 for each ring but
        // the last.
        const float along = static_cast<float>(fold) / kFolds;
        const Vec2 centre(0.16f * along * std::sin(along * 8), kFlagHeight - 0.65f - 0.1f * along);
        cloth.push_back(
            Outlines::AtDepth(Outlines::Rectangle({0.04f, Lerp(1.0f, 0.04f, along)}), 1.5f * along, centre));
    }
    // The loft runs along depth, and the quarter turn swings that to the right, away from the
    // pole.
    flag.Painted(kCloth).Turned({0, 90, 0}).Loft(std::move(cloth));
    return flag.ToMesh("Flag");
}

Handle<SceneObject> CoinTemplate() {
    ModelBuilder model;
    model.Painted(Color::Hex(0xFFB81F)).Extrude(Outlines::Circle(kCoinRadius, 12), 0.1f, 0.025f);
    // Thicker than the disc, 0.14 against 0.1, so the star stands out from its faces.
    model.Painted(Color::Hex(0xFFE873)).Extrude(Outlines::Star(kCoinRadius * 0.68f, kCoinRadius * 0.32f, 5), 0.14f);
    const auto gold = Create<Material>("Standard/Lit", "Coin");
    gold->SetFloat("_Glow", 0.3f);

    auto root = SceneObject::CreateTemplate("Coin");
    const auto disc = SceneObject::Create("Disc", root);
    MeshRenderer::AddTo(*disc, model.ToMesh("Coin"), gold);
    const auto coin = root->AddComponent<Coin>();
    coin->mesh = &disc->transform();
    coin->rotationSpeed = 220;
    return root;
}

Handle<FlagPole> BuildFlagPole() {
    const auto root = SceneObject::CreateTemplate("FlagPole");
    root->AddComponent<DynamicShadowCaster>()->includeChildren = true;
    const auto pole = SceneObject::Create("Pole", root);
    // The offset is on the child, so the root itself stays at the stopping point.
    pole->transform().SetLocalPosition(kLeft * kBesideCar);
    MeshRenderer::AddTo(*pole, FlagMesh(), Create<Material>("Standard/LitFade", "Flag"));

    auto flag = root->AddComponent<FlagPole>();
    flag->pole = &pole->transform();
    flag->height = kFlagHeight;
    flag->stiffness = 220;
    flag->damping = 9;
    flag->groundMask = MaskOf(kGroundLayer) | MaskOf(kWaterLayer);
    flag->audioClip = Sounds::FlagPlant();
    flag->coinPrefab = CoinTemplate();
    flag->minCoinScatterVelocity = 1.5f;
    flag->maxCoinScatterVelocity = 2.1f;
    flag->coinVelY = 3.6f;
    flag->coinGravity = -22;
    // Comes to 0.35 m: an upright coin centred there has its rim 0.05 m above zero.
    flag->coinFloorHeight = kCoinRadius + 0.05f;
    flag->coinFriction = 14;
    flag->coinBounceDamping = 0.45f;
    flag->coinCollectDuration = 0.8f;
    flag->coinCollectCameraDistance = 7;
    return flag;
}

}  // namespace

Handle<FlagPole> FlagPoleTemplate() {
    return Resources::Shared<FlagPole>("FlagPole", BuildFlagPole);
}

}  // namespace vantrel
