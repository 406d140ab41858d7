// The slingshot: two arms that rise out of the road, a band between them and a pouch in its middle, all dressed by
// tier.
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

constexpr float kWidth = 4.4f;   ///< between the points where the band is tied, m; the widest car passes with room
// The poles' origins stand this high, and BuildArm puts each foot the same distance below its
// origin, so the feet come out at the root's y = 0.
constexpr float kHeight = 1.5f;  ///< of the band's ends, m
constexpr Color kTimber = Color::Hex(0xC9833F);
constexpr Color kEndGrain = Color::Hex(0xF2CF94);
constexpr Color kLeather = Color::Hex(0x7A4326);

/// What a post wears on its top.
enum class Finial { EndGrain, Bolted, Fan, Ball, Orb };

/// A tier's look: its band, the posts that hold it and the pouch in its middle.
struct Look {
    // Also the key under which the look's material and meshes are shared, so it must differ from
    // the other looks, from the repeated bands and from "Timber" and "Glowing".
    const char* name;
    Color band;
    float glow;       ///< of the band
    float thickness;  ///< of the band, m
    Color post;
    Color trim;  ///< the wraps round a post, and the pouch's edge
    int wraps;
    bool glowingTrim;
    Finial finial;
    Color pouch;
};

// The position in this array is the tier: AddSlingshot pairs it with the force at the same index.
// The first look dresses a new slingshot, and the last also serves bands that match no tier.
constexpr std::array kLooks = {
    Look{"Rubber", Color::Hex(0xF2493B), 0, 0.13f, kTimber, kLeather, 3, false, Finial::EndGrain, kLeather},
    Look{"Bungee", Color::Hex(0x39C94A), 0, 0.16f, kTimber, Color::Hex(0x2E9E3C), 6, false, Finial::EndGrain,
         Color::Hex(0xC9B07A)},
    Look{"Steel", Color::Hex(0xC4D4EA), 0, 0.11f, CarParts::kSteel, CarParts::kChrome, 2, false, Finial::Bolted,
         CarParts::kDark},
    Look{"Turbo", Color::Hex(0x2C86FF), 0.25f, 0.15f, Color::Hex(0x2C6FE0), CarParts::kIvory, 3, false, Finial::Fan,
         Color::Hex(0x1B3F8F)},
    Look{"Golden", Color::Hex(0xFFC21F), 0.4f, 0.16f, CarParts::kGold, Color::Hex(0xC2183A), 2, false, Finial::Ball,
         Color::Hex(0xA8102E)},
    Look{"Plasma", Color::Hex(0xE24DFF), 0.7f, 0.18f, Color::Hex(0x2E2548), Color::Hex(0xE24DFF), 3, true, Finial::Orb,
         Color::Hex(0x3A1F5C)},
};

// Also the bundle of arguments for FadingMaterial, which builds the dressing's materials from it
// as well.
struct Band {
    const char* name;
    Color color;
    float glow;
};

/// Beyond the last tier only the band changes; the posts and the pouch stay the last tier's.
constexpr std::array kRepeatedBands = {
    Band{"Ultra", Color::Hex(0x2CF0E0), 0.7f},
    Band{"Mega", Color::Hex(0xFF7A1F), 0.7f},
    Band{"Giga", Color::Hex(0xB8FF2E), 0.7f},
};

// The name alone is the key; colour and glow count only when the material is first made. A second
// band under a used name would get the earlier one's look.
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

// Asking again for the same look gives the same handle, which is what lets LookIndexOf find a tier
// by comparing materials.
Handle<Material> BandMaterial(const Look& look) {
    return FadingMaterial({look.name, look.band, look.glow});
}

/// Vertex colours, and in the second submesh vertex colours that shine.
std::vector<Handle<Material>> DressingMaterials() {
    // The order follows the submeshes: plain parts first, shining parts second. Arms and pouches
    // of all tiers use this pair, so a change of tier swaps only their meshes.
    return {FadingMaterial({"Timber", kWhite, 0}), FadingMaterial({"Glowing", kWhite, 0.8f})};
}

void DrawFinial(const ModelBuilder& top, const Look& look) {
    switch (look.finial) {
        case Finial::EndGrain: top.Painted(kEndGrain).Cone(0.25f, 0.07f, 8, 0.18f); break;
        case Finial::Bolted:
            top.Painted(CarParts::kChrome).Cylinder(0.36f, 0.1f, 8, 0.03f);
            top.Painted(CarParts::kDark).Radial(6).At({0.27f, 0.1f, 0}).Cylinder(0.045f, 0.05f, 6);
            break;
        case Finial::Fan:
            top.Painted(CarParts::kIvory).Cylinder(0.3f, 0.22f, 10, 0.04f);
            top.Painted(CarParts::kDark).At({0, 0.22f, 0}).Cylinder(0.24f, 0.03f, 10);
            top.Painted(look.trim).Radial(6).At({0.12f, 0.26f, 0}).Turned({0, 0, 20}).Box({0.22f, 0.03f, 0.07f});
            break;
        case Finial::Ball:
            top.Painted(look.post).Cylinder(0.3f, 0.08f, 8, 0.02f);
            top.Painted(look.post).At({0, 0.36f, 0}).Sphere(0.3f, 1);
            top.Painted(look.trim).At({0, 0.36f, -0.28f}).Sphere(0.09f, 0);
            break;
        case Finial::Orb:
            top.Painted(look.post).Cylinder(0.28f, 0.08f, 8, 0.02f);
            CarParts::Glowing(top, look.trim).At({0, 0.34f, 0}).Sphere(0.27f, 1);
            break;
    }
}

/// The right arm of a tier, about the point where the band is tied.
Handle<Mesh> BuildArm(const Look& look) {
    // Built once for each look and then shared; both poles show the same mesh.
    return Resources::Shared<Mesh>(fmt::format("Slingshot/{}Arm", look.name), [&] {
        ModelBuilder arm;
        // The foot is nearer the middle of the road than the tie point: on the right pole it
        // stands at x = 2.2 - 0.42 = 1.78, so the arm leans outwards as it rises.
        const Vec3 foot(-0.42f, -kHeight, 0);
        // Only timber posts are mottled. The tube passes through the origin, where the band is
        // tied, and ends 0.55 above it, where the finial sits.
        const ModelBuilder post = arm.Painted(look.post);
        (look.post == kTimber ? post.Mottled(0.07f) : post)
            .Tube({foot, foot + Vec3(0.2f, 0.45f, 0), {-0.04f, -0.5f, 0}, kZero, {0, 0.55f, 0}}, 0.33f, 8, 0.25f);
        DrawFinial(arm.At({0, 0.55f, 0}), look);
        const ModelBuilder trim = look.glowingTrim ? CarParts::Glowing(arm, look.trim) : arm.Painted(look.trim);
        // Spreads the wraps evenly from 0.18 above the tie point to 0.18 below it: three wraps are
        // 0.18 apart, six are 0.072. The max keeps a single wrap from dividing by zero; it would
        // sit at 0.18.
        const float spacing = 0.36f / static_cast<float>(std::max(look.wraps - 1, 1));
        for (int wrap = 0; wrap < look.wraps; ++wrap) {
            trim.At({0, 0.18f - spacing * static_cast<float>(wrap), 0}).Torus(0.28f, 0.075f, 8, 5);
        }
        arm.Painted(CarParts::kSteel).At(foot).Cylinder(0.55f, 0.16f, 8, 0.05f);
        // The move to the foot comes before Radial, so the four bolts circle the foot and not the
        // tie point.
        arm.Painted(CarParts::kChrome).At(foot).Radial(4).At({0.44f, 0.14f, 0}).Cylinder(0.06f, 0.08f, 6);
        return arm.ToMesh("SlingshotArm");
    });
}

/// A cupped pad across the middle of the band, long along x.
Handle<Mesh> BuildPouch(const Look& look) {
    return Resources::Shared<Mesh>(fmt::format("Slingshot/{}Pouch", look.name), [&] {
        ModelBuilder pouch;
        pouch.Painted(look.pouch).TaperedBox({0.78f, 0.36f, 0.16f}, {0.75f, 1}, {}, 0.05f);
        const ModelBuilder trim = look.glowingTrim ? CarParts::Glowing(pouch, look.trim) : pouch.Painted(look.trim);
        // The edges are 0.02 taller and 0.04 deeper than the pad's full size, so they stand out
        // from its faces instead of lying in them.
        trim.MirroredX().At({0.36f, 0, 0}).Box({0.06f, 0.38f, 0.2f}, 0.02f);
        return pouch.ToMesh("SlingshotPouch");
    });
}

// Relies on upgradeDatas having the order of kLooks. Repeated bands are kept in another list, so
// they match nothing here and fall through to the last look.
size_t LookIndexOf(const Slingshot& slingshot, const Handle<Material>& band) {
    for (size_t tier = 0; tier < slingshot.upgradeDatas.size(); ++tier) {
        if (slingshot.upgradeDatas[tier].material == band) return tier;
    }
    return kLooks.size() - 1;
}

/// Dresses the posts and the pouch as the band's tier, whenever the slingshot changes its band, and keeps the pouch on
/// the band's middle.
class SlingshotDressing : public Component {
public:
    Handle<Slingshot> slingshot;
    std::array<Handle<MeshFilter>, 2> arms;
    Handle<MeshFilter> pouch;

private:
    // Keeps the pouch and the dressing in step with the band while the game is not playing, too.
    bool RunsOutsidePlayMode() const override { return true; }

    void OnLateFrame() override {
        const Handle<RopeVisual>& rope = slingshot->ropeVisual;
        // Comes before the early return, because the band's middle can move in a frame in which
        // its material stays the same.
        pouch->transform().SetPosition(rope->B);
        // Needs at least one rope renderer; AddBand supplies it.
        const Handle<Material> band = slingshot->ropeRenderers.front()->SharedMaterial();
        if (band == dressedFor) return;
        dressedFor = band;
        // The checked access throws if upgradeDatas ever holds a matching tier beyond the end of
        // kLooks.
        const Look& look = kLooks.at(LookIndexOf(*slingshot, band));
        for (const Handle<MeshFilter>& arm : arms) arm->sharedMesh = BuildArm(look);
        pouch->sharedMesh = BuildPouch(look);
        // The thickness belongs to the rope and not to the material, so a new band would otherwise
        // keep the old one's.
        rope->ropeThickness = look.thickness;
    }

    // The band material last dressed for. It starts empty, so the first frame that finds a band
    // dresses the rig once.
    Handle<Material> dressedFor;
};

// `side` is -1 or 1, which puts the poles at x = -2.2 and 2.2. The left one is the right arm
// turned half round, so that it leans outwards as well.
Handle<Transform> AddPole(const Handle<SceneObject>& root, std::string name, float side) {
    const auto pole = SceneObject::Create(std::move(name), root);
    pole->transform().SetLocalPosition({side * kWidth / 2, kHeight, 0});
    pole->transform().SetLocalRotation(Euler(0, side > 0 ? 0 : 180, 0));
    MeshRenderer::AddTo(*pole, BuildArm(kLooks.front()), nullptr)->sharedMaterials = DressingMaterials();
    return &pole->transform();
}

// Both poles must be in place already, since the rope's ends are read from them here. The middle
// starts halfway, with the band at rest.
void AddBand(const Handle<SceneObject>& root, Slingshot& slingshot) {
    const auto band = SceneObject::Create("Band", root);
    slingshot.ropeRenderers = {MeshRenderer::AddTo(*band, nullptr, BandMaterial(kLooks.front()))};
    const auto rope = band->AddComponent<RopeVisual>();
    rope->A = slingshot.leftPole->Position();
    rope->C = slingshot.rightPole->Position();
    rope->B = Lerp(rope->A, rope->C, 0.5f);
    rope->segments = 20;
    rope->radialSides = 6;
    rope->ropeThickness = kLooks.front().thickness;
    rope->midSpanLength = 2.2f;
    rope->damping = 0.04f;
    slingshot.ropeVisual = rope;
}

// Takes the mesh filters from the poles' objects, so the poles must have been added and assigned
// before.
void AddDressing(const Handle<SceneObject>& root, const Handle<Slingshot>& slingshot) {
    const auto pouch = SceneObject::Create("Pouch", root);
    MeshRenderer::AddTo(*pouch, BuildPouch(kLooks.front()), nullptr)->sharedMaterials = DressingMaterials();
    const auto dressing = root->AddComponent<SlingshotDressing>();
    dressing->slingshot = slingshot;
    dressing->arms = {slingshot->leftPole->object().GetComponent<MeshFilter>(),
                      slingshot->rightPole->object().GetComponent<MeshFilter>()};
    dressing->pouch = pouch->GetComponent<MeshFilter>();
}

}  // namespace

// The order matters: the band reads the poles, and the dressing reads the poles and, once it runs,
// the band.
Handle<Slingshot> AddSlingshot(const Handle<SceneObject>& parent, std::span<const float> forces) {
    // Checked before anything is created. It also covers the unchecked forces[tier] and
    // forces.back() below, which would be undefined for a span that is too short or empty.
    if (forces.size() != kLooks.size()) throw std::invalid_argument("The slingshot needs one force for each tier.");
    const auto root = SceneObject::Create("Slingshot", parent);
    root->AddComponent<DynamicShadowCaster>()->includeChildren = true;
    auto slingshot = root->AddComponent<Slingshot>();
    slingshot->width = kWidth;
    slingshot->height = kHeight;
    slingshot->leftPole = AddPole(root, "LeftPole", -1);
    slingshot->rightPole = AddPole(root, "RightPole", 1);
    slingshot->terrainLayerMask = MaskOf(kGroundLayer);
    AddBand(root, *slingshot);
    AddDressing(root, slingshot);
    for (size_t tier = 0; tier < kLooks.size(); ++tier) {
        slingshot->upgradeDatas.push_back({kLooks[tier].name, forces[tier], BandMaterial(kLooks[tier])});
    }
    // Every repeated band pulls with the last tier's force; only its name and material are new.
    for (const Band& band : kRepeatedBands) {
        slingshot->repeatUpgradeDatas.push_back({band.name, forces.back(), FadingMaterial(band)});
    }
    Sounds::AddToSlingshot(*slingshot);
    return slingshot;
}

}  // namespace vantrel
