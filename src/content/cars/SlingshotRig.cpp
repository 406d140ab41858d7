// The slingshot: two timber arms that rise out of the road, and a band for every tier.
#include "content/GameLayers.h"
#include "content/cars/CarParts.h"
#include "content/cars/Cars.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/slingshot/RopeVisual.h"
#include "game/slingshot/Slingshot.h"
#include "rendering/shadows/DynamicShadowCaster.h"

namespace vantrel {
namespace {

constexpr float kWidth = 5;      ///< m
constexpr float kHeight = 1.5f;  ///< of the band's ends, m
constexpr Color kTimber = Color::Hex(0xC9833F);
constexpr Color kEndGrain = Color::Hex(0xF2CF94);
constexpr Color kLeather = Color::Hex(0x7A4326);

struct Band {
    const char* name;
    Color color;
    float glow;
};

constexpr std::array kBands = {
    Band{"Rubber", Color::Hex(0xF2493B), 0},    Band{"Bungee", Color::Hex(0x39C94A), 0},
    Band{"Steel", Color::Hex(0xC4D4EA), 0},     Band{"Turbo", Color::Hex(0x2C86FF), 0.25f},
    Band{"Golden", Color::Hex(0xFFC21F), 0.4f}, Band{"Plasma", Color::Hex(0xE24DFF), 0.7f},
};

constexpr std::array kRepeatedBands = {
    Band{"Ultra", Color::Hex(0x2CF0E0), 0.7f},
    Band{"Mega", Color::Hex(0xFF7A1F), 0.7f},
    Band{"Giga", Color::Hex(0xB8FF2E), 0.7f},
};

Handle<Material> FadingMaterial(const Band& look) {
    return Resources::Shared<Material>(fmt::format("Slingshot/{}", look.name), [&] {
        auto material = Create<Material>("Standard/LitFade", look.name);
        material->SetColor("_Color", look.color);
        material->SetFloat("_Glow", look.glow);
        material->SetFloat("_Glossiness", 0.2f);
        material->EnableKeyword("_POP");
        return material;
    });
}

/// The right arm, about the point where the band is tied.
Handle<Mesh> BuildArm() {
    ModelBuilder arm;
    const Vec3 foot(-0.42f, -kHeight, 0);
    arm.Painted(kTimber).Mottled(0.07f).Tube(
        {foot, foot + Vec3(0.2f, 0.45f, 0), {-0.04f, -0.5f, 0}, kZero, {0, 0.55f, 0}}, 0.33f, 8, 0.25f);
    arm.Painted(kEndGrain).At({0, 0.55f, 0}).Cone(0.25f, 0.07f, 8, 0.18f);
    for (const float y : {-0.15f, 0.0f, 0.15f}) arm.Painted(kLeather).At({0, y, 0}).Torus(0.28f, 0.075f, 8, 5);
    arm.Painted(CarParts::kSteel).At(foot).Cylinder(0.55f, 0.16f, 8, 0.05f);
    arm.Painted(CarParts::kChrome).At(foot).Radial(4).At({0.44f, 0.14f, 0}).Cylinder(0.06f, 0.08f, 6);
    return arm.ToMesh("SlingshotArm");
}

Handle<Transform> AddPole(const Handle<SceneObject>& root, std::string name, float side) {
    const auto pole = SceneObject::Create(std::move(name), root);
    pole->transform().SetLocalPosition({side * kWidth / 2, kHeight, 0});
    pole->transform().SetLocalRotation(Euler(0, side > 0 ? 0 : 180, 0));
    MeshRenderer::AddTo(*pole, Resources::Shared<Mesh>("Slingshot/Arm", BuildArm),
                        FadingMaterial({"Timber", kWhite, 0}));
    return &pole->transform();
}

void AddBand(const Handle<SceneObject>& root, Slingshot& slingshot) {
    const auto band = SceneObject::Create("Band", root);
    slingshot.ropeRenderers = {MeshRenderer::AddTo(*band, nullptr, FadingMaterial(kBands.front()))};
    const auto rope = band->AddComponent<RopeVisual>();
    rope->A = slingshot.leftPole->Position();
    rope->C = slingshot.rightPole->Position();
    rope->B = Lerp(rope->A, rope->C, 0.5f);
    rope->segments = 20;
    rope->radialSides = 6;
    rope->ropeThickness = 0.13f;
    rope->midSpanLength = 2.2f;
    rope->damping = 0.04f;
    slingshot.ropeVisual = rope;
}

}  // namespace

Handle<Slingshot> AddSlingshot(const Handle<SceneObject>& parent, std::span<const float> forces) {
    if (forces.size() != kBands.size()) throw std::invalid_argument("The slingshot needs one force for each tier.");
    const auto root = SceneObject::Create("Slingshot", parent);
    root->AddComponent<DynamicShadowCaster>()->includeChildren = true;
    auto slingshot = root->AddComponent<Slingshot>();
    slingshot->width = kWidth;
    slingshot->height = kHeight;
    slingshot->leftPole = AddPole(root, "LeftPole", -1);
    slingshot->rightPole = AddPole(root, "RightPole", 1);
    slingshot->terrainLayerMask = MaskOf(kGroundLayer);
    AddBand(root, *slingshot);
    for (size_t tier = 0; tier < kBands.size(); ++tier) {
        slingshot->upgradeDatas.push_back({kBands[tier].name, forces[tier], FadingMaterial(kBands[tier])});
    }
    for (const Band& band : kRepeatedBands) {
        slingshot->repeatUpgradeDatas.push_back({band.name, forces.back(), FadingMaterial(band)});
    }
    Sounds::AddToSlingshot(*slingshot);
    return slingshot;
}

}  // namespace vantrel
