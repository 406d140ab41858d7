// Builds a car's template from its design: the simulated body that all cars share, under each one's own looks.
#include "common/Tag.h"
#include "content/GameLayers.h"
#include "content/cars/CarParts.h"
#include "content/cars/Cars.h"
#include "content/effects/Effects.h"
#include "content/models/Portrait.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Painter.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Sprite.h"
#include "game/car/ArcadeDamageSystem.h"
#include "game/car/Car.h"
#include "game/car/CarInput.h"
#include "game/car/CarRocket.h"
#include "game/car/CarRocketSet.h"
#include "game/car/CarWheel.h"
#include "game/widgets/UIButtonStyle.h"
#include "rendering/shadows/DynamicShadowCaster.h"

namespace vantrel {
namespace {

/// From the ground to the car's origin at rest, m.
constexpr float kRideHeight = 0.695f;
/// How far a hub hangs below the top of its suspension at rest, m.
constexpr float kHubDrop = 0.315f;
constexpr Vec2i kPortraitSize{360, 220};
/// Of the point that every reveal frames, above the car's origin, m.
constexpr float kFocusHeight = 0.25f;

// Where a reveal's camera stands about its focus, and how far that focus moves from the middle of the car to that of
// what is new; degrees and m. A tier is seen from the side that its view names.
const CarUpgradeCameraData kTierPose{.xRot = 24, .lookXRot = 8, .distance = 2.3f};
constexpr std::array kTierYaws = {-148.0f, -118.0f, -52.0f};
constexpr float kFocusOnParts = 0.7f;

/// What sets one car's driving apart. Longer levels have cars that roll farther, since much more speed would leave no
/// time to steer.
struct Handling {
    /// 1/s. The first tier's is fixed by `Car`, and falls to 0.14 with its upgrades: the second must be below that.
    std::array<float, CarDesign::kTiers> groundSpeedDampings;
    float grip;               ///< the tyres' friction
    float aeroFactor;         ///< low enough for the front wheels to stay down at the car's top speed
    float displayedTopSpeed;  ///< km/h
};

struct RocketSetStyle {
    const char* name;
    float initialBoost;
    float thrust;
    float topRadius;  ///< 0 for no rocket there
    float sideRadius;
    CarUpgradeCameraData pose;  ///< of its reveal, about the set's focus
    float focusOnRockets;       ///< of the way from the middle of the car to that of the rockets
};

// A lone rocket on the roof is seen over the tail, from close enough to fill the frame and steeply enough to keep the
// car's wheels in a landscape window. Rockets at the sides are seen from high behind one corner: the pair then lies
// aslant, partly across the frame's height, which every window has, so that a narrow one holds them and the whole car.
const CarUpgradeCameraData kRoofRocketPose{.yRot = -40, .xRot = 40, .lookXRot = 50, .distance = 1.0f};
const CarUpgradeCameraData kSideRocketsPose{.yRot = -36, .xRot = 45, .lookXRot = 25, .distance = 2.25f};
const CarUpgradeCameraData kAllRocketsFromBehind{.xRot = 55, .lookXRot = 30, .distance = 1.8f};

const std::array kRocketSets = {
    RocketSetStyle{"Rocket", 2.5f, 3, 0.19f, 0, kRoofRocketPose, 0.6f},
    RocketSetStyle{"Twin rockets", 3.5f, 5, 0, 0.19f, kSideRocketsPose, 1},
    RocketSetStyle{"Triple rockets", 4.5f, 7, 0.24f, 0.21f, kSideRocketsPose, 1},
};

Handle<Material> CarMaterial(const std::string& name, float glossiness, float glow) {
    return Resources::Shared<Material>("Cars/" + name, [&] {
        auto material = Create<Material>("Standard/Lit", name);
        material->SetFloat("_Glossiness", glossiness);
        material->SetFloat("_Glow", glow);
        material->EnableKeyword("_POP");
        return material;
    });
}

Handle<SceneObject> AddChild(const Handle<SceneObject>& parent, std::string name, const Vec3& position = kZero) {
    auto child = SceneObject::Create(std::move(name), parent);
    child->transform().SetLocalPosition(position);
    return child;
}

void ShowModel(SceneObject& object, const ModelBuilder& model) {
    const MeshData data = model.ToMeshData();
    const auto renderer = MeshRenderer::AddTo(object, model.ToMesh(object.Name()), CarMaterial("Paint", 0.3f, 0));
    if (data.subMeshes.size() > CarParts::kGlowSubmesh)
        renderer->sharedMaterials.push_back(CarMaterial("Lights", 0, 0.8f));
}

void MoveToCarLayer(const SceneObject& root) {
    for (SceneObject* object : root.Subtree()) object->SetLayer(kCarLayer);
}

/// Its roof is narrow, so that a car that lands on it rolls off again. It is widest at the sills, near the centre of
/// mass: a blow from a rail any higher up would roll the car.
Handle<Mesh> Hull() {
    return Resources::Shared<Mesh>("Cars/Hull", [] {
        ModelBuilder hull;
        hull.Loft({Outlines::AtHeight(Outlines::Rectangle({1.95f, 3}, 0.3f), -0.25f),
                   Outlines::AtHeight(Outlines::Rectangle({1.8f, 3.6f}, 0.3f), 0.15f),
                   Outlines::AtHeight(Outlines::Rectangle({0.4f, 1.4f}, 0.05f), 0.75f)});
        return hull.ToMesh("Hull");
    });
}

CarUpgradeCameraData Shot(const Handle<Transform>& target, CarUpgradeCameraData pose) {
    pose.targets = {target};
    return pose;
}

/// Where a reveal looks: between the middle of the car and `newParts`, so that what is new is in the middle of the
/// frame and the car around it.
Handle<Transform> AddFocus(const Handle<SceneObject>& root, std::string name, const Vec3& newParts, float towardNew) {
    return &AddChild(root, std::move(name), Lerp(kUp * kFocusHeight, newParts, towardNew))->transform();
}

CarUpgradeCameraData TierShot(const Handle<SceneObject>& root, const CarDesign::Tier& tier,
                              const Handle<Transform>& carFocus, bool isFirst) {
    CarUpgradeCameraData pose = kTierPose;
    pose.yRot = kTierYaws.at(static_cast<size_t>(tier.view));
    // The first tier is the whole car.
    if (isFirst) return Shot(carFocus, pose);
    const Vec3 parts = Bounds::Around(tier.parts.ToMeshData().positions).center + kDown * kRideHeight;
    return Shot(AddFocus(root, "Focus", parts, kFocusOnParts), pose);
}

Handle<CarWheel> WheelTemplate(float radius, float grip, const WheelStyle& style) {
    const auto root = SceneObject::CreateTemplate("Wheel");
    auto wheel = root->AddComponent<CarWheel>();
    wheel->wheelCollider = root->AddComponent<WheelCollider>();
    wheel->wheelCollider->radius = radius;
    wheel->wheelCollider->friction = grip;
    wheel->wheelCollider->peakSlip = 0.04f;

    const auto visual = AddChild(root, "Tyre", kDown * kHubDrop);
    ModelBuilder model;
    CarParts::Wheel(model, radius, style);
    ShowModel(*visual, model);
    wheel->mesh = &visual->transform();

    wheel->smokeParticleSystem = Effects::AddTireSmoke(root, kDown * (kHubDrop + radius));
    wheel->slipStart = 0.35f;
    wheel->maxRateOverTime = 30;
    wheel->maxRateOverDistance = 0.6f;
    Sounds::AddToWheel(*wheel);
    MoveToCarLayer(*root);
    return wheel;
}

void AddBody(const Handle<SceneObject>& root, Car& car) {
    const auto body = root->AddComponent<Rigidbody>();
    body->mass = 100;
    body->angularDamping = 6;  // with less, the car swings on after the thumb has stopped, and players overcorrect
    body->SetInertiaTensor({220, 200, 200});
    car.meshCollider = root->AddComponent<MeshCollider>();
    car.meshCollider->SetConvex(true);
    car.meshCollider->SetSharedMesh(Hull());
    car.meshCollider->material.friction = 0.2f;
    root->AddComponent<TagHolder>()->tag = CarColliderTag();

    // Low, so that the tyres slide before they can trip the car; forward, so that the tail follows the nose.
    car.centerOfMass = &AddChild(root, "CenterOfMass", {0, -0.3f, 0.15f})->transform();
    car.slingshotHook = &AddChild(root, "SlingshotHook", {0, 0.05f, -2})->transform();
    car.waterBouyancy = 2200;
    car.waterDrag = 2.5f;
    car.snowDrag = 4;
    car.groundLayers = MaskOf(kGroundLayer) | MaskOf(0);
    car.waterMask = MaskOf(kWaterLayer);
    car.snowMask = MaskOf(kSnowLayer);
}

void SetHandling(Car& car, const Handling& handling) {
    car.aeroFactor = handling.aeroFactor;
    car.fakeMaxSpeed = handling.displayedTopSpeed;
    // Full lock asks for about all the grip that there is, at any speed.
    car.maxSteerAngle = 15;
    car.minSteerAngle = 4.5f;
    car.speedForMinSteer = 42;
    // Braking early and gently spares the player a long crawl at the end of every run.
    car.stopSpeedThreshold = 8;
    car.extraStopDrag = 0.9f;
    car.stopCompleteSpeed = 1.3f;  // above the speed at which the braked car would creep down a steep road for ever
}

void AddWheelMarkers(const Handle<SceneObject>& root, Car& car, const CarDesign& design) {
    const auto addMarker = [&](float side, float axle, float widening) {
        const Vec3 top = design.WheelCentre(side, axle) + kUp * (kHubDrop - kRideHeight);
        Transform& marker = AddChild(root, "WheelMarker", top)->transform();
        marker.SetLocalScale({widening, 1, 1});
        return Handle(&marker);
    };
    car.frontWheelTransforms = {addMarker(-1, 1, 1), addMarker(1, 1, 1)};
    car.rearWheelTransforms = {addMarker(-1, -1, design.rearWheelWidening), addMarker(1, -1, design.rearWheelWidening)};
}

void AddTiers(const Handle<SceneObject>& root, Car& car, const CarDesign& design, const Handling& handling,
              const Handle<Transform>& focus) {
    for (int index = 0; index < CarDesign::kTiers; ++index) {
        const CarDesign::Tier& tier = design.tiers[index];
        const auto parts = AddChild(root, tier.name, kDown * kRideHeight);
        ShowModel(*parts, tier.parts);
        car.defaultDisableObjects.push_back(parts);
        car.damageSystem->ObjectMeshFilters.push_back(parts->GetComponent<MeshFilter>());
        car.upgradeDatas.push_back({.name = tier.name,
                                    .groundSpeedDamping = handling.groundSpeedDampings[index],
                                    .enableObjects = car.defaultDisableObjects,
                                    .wheelPrefab = WheelTemplate(design.wheelRadius, handling.grip, tier.wheels),
                                    .colliderMesh = Hull(),
                                    .cameraData = TierShot(root, tier, focus, index == 0)});
    }
}

void AddRocket(const Handle<SceneObject>& set, const Vec3& mount, float radius, Color color) {
    const auto object = AddChild(set, "Booster", mount + kDown * kRideHeight);
    object->transform().SetLocalRotation(Euler(90, 0, 0));
    ModelBuilder model;
    CarParts::Rocket(model.Painted(color), radius);
    ShowModel(*object, model);

    object->AddComponent<Rigidbody>()->mass = 2;
    const auto shape = object->AddComponent<CapsuleCollider>();
    shape->SetRadius(radius);
    shape->SetHeight(7 * radius);

    const auto rocket = object->AddComponent<CarRocket>();
    rocket->sputterPrefab = Effects::RocketSputter();
    rocket->explosionPrefab = Effects::Explosion();
    rocket->attachedJetParticles = Effects::AddRocketJet(object, kDown * 3.5f * radius);
    rocket->detachPerpForce = 11;
    rocket->detachForwardForce = 14;
    rocket->aeroFactor = 0.02f;
    rocket->explodeOnLayers = MaskOf(kGroundLayer) | MaskOf(0);
    rocket->explodeOnTriggerLayers = MaskOf(kWaterLayer) | MaskOf(kSnowLayer);
}

/// The brackets that hold a set's rockets to the body, reaching from the body's surface to each rocket; they stay on
/// the car when the rockets come off.
class RocketBrackets {
public:
    explicit RocketBrackets(const CarDesign& design) : body(design.tiers.front().parts.ToMeshData().positions) {}

    /// A fin that stands on the body under a rocket that lies along z.
    void UnderTop(const ModelBuilder& pen, const Vec3& mount, float radius) const {
        float surface = 0;
        for (const Vec3& corner : body) {
            if (corner.y < mount.y && Length(Vec2(corner.x - mount.x, corner.z - mount.z)) < kReach)
                surface = std::max(surface, corner.y);
        }
        const float height = mount.y - radius * 0.5f - surface + kSunk;
        pen.At({mount.x, surface - kSunk + height / 2, mount.z})
            .TaperedBox({kThickness, height, radius * 4.5f}, {1, 0.7f}, {}, 0.02f);
    }

    /// Two arms out of the body's side to a rocket beside it, on the positive x side.
    void BesideSide(const ModelBuilder& pen, const Vec3& mount, float radius) const {
        float surface = 0;
        for (const Vec3& corner : body) {
            if (corner.x < mount.x && std::abs(corner.y - mount.y) < kReach && std::abs(corner.z - mount.z) < kReach)
                surface = std::max(surface, corner.x);
        }
        const float length = mount.x - radius * 0.5f - surface + kSunk;
        for (const float along : {-1.0f, 1.0f}) {
            pen.At({surface - kSunk + length / 2, mount.y, mount.z + along * radius * 1.6f})
                .Box({length, kThickness, kThickness * 1.4f}, 0.02f);
        }
    }

private:
    static constexpr float kReach = 0.4f;       ///< around the mount within which the body is looked for, m
    static constexpr float kSunk = 0.06f;       ///< into the body, m
    static constexpr float kThickness = 0.09f;  ///< m

    std::vector<Vec3> body;
};

void AddBrackets(const Handle<SceneObject>& set, const CarDesign& design, const RocketSetStyle& style) {
    const RocketBrackets brackets(design);
    ModelBuilder model;
    const ModelBuilder pen = model.Painted(CarParts::kDark);
    if (style.topRadius > 0) brackets.UnderTop(pen, design.topRocketMount, style.topRadius);
    if (style.sideRadius > 0) brackets.BesideSide(pen.MirroredX(), design.sideRocketMount, style.sideRadius);
    ShowModel(*AddChild(set, "Brackets", kDown * kRideHeight), model);
}

/// A rocket set's reveal looks down over the car's tail at the rockets, from close enough that they fill the frame and
/// far enough that the car is seen to carry them; steeply enough that the boards down the road stay out of the top.
CarUpgradeCameraData RocketShot(const Handle<SceneObject>& root, const CarDesign& design, const RocketSetStyle& style) {
    std::vector<Vec3> mounts;
    if (style.topRadius > 0) mounts.push_back(design.topRocketMount);
    if (style.sideRadius > 0) {
        for (const float side : {-1.0f, 1.0f}) mounts.push_back(design.sideRocketMount * Vec3(side, 1, 1));
    }
    const bool fromBehind = style.topRadius > 0 && style.sideRadius > 0 && design.revealsAllRocketsFromBehind;
    const Vec3 rockets = Bounds::Around(mounts).center + kDown * kRideHeight;
    return Shot(AddFocus(root, "RocketFocus", rockets, style.focusOnRockets),
                fromBehind ? kAllRocketsFromBehind : style.pose);
}

void AddRocketSets(const Handle<SceneObject>& root, Car& car, const CarDesign& design) {
    const Color color = CarParts::kBrakeLight;
    for (const RocketSetStyle& style : kRocketSets) {
        const auto object = AddChild(root, style.name);
        object->SetActive(false);
        if (style.topRadius > 0) AddRocket(object, design.topRocketMount, style.topRadius, color);
        if (style.sideRadius > 0) {
            for (const float side : {-1.0f, 1.0f}) {
                AddRocket(object, design.sideRocketMount * Vec3(side, 1, 1), style.sideRadius, color);
            }
        }
        AddBrackets(object, design, style);
        const auto set = object->AddComponent<CarRocketSet>();
        set->initialBoost = style.initialBoost;
        set->thrust = style.thrust;
        set->cameraData = RocketShot(root, design, style);
        car.rocketSets.push_back(set);
    }
}

void AddEffects(const Handle<SceneObject>& root, Car& car) {
    car.splashEffectPrefab = Effects::WaterSplash();
    car.sparkEffectPrefab = Effects::Sparks();
    car.sparkMinImpulse = 40;
    car.dragSparks = Effects::AddScrapeSparks(root);
    car.upgradeFlashPopRadius = 3;
    car.upgradeFlashEmissionIntensity = 1.2f;

    car.damageSystem = root->AddComponent<ArcadeDamageSystem>();
    car.damageSystem->collisionImpulseThreshold = 300;
    car.damageSystem->maxCollisionImpulse = 1000;
    car.damageSystem->deformationRadius = 1.2f;
    car.damageSystem->maxTotalDisplacement = 0.3f;
    car.damageSystem->noiseFrequency = 3;
    car.damageSystem->noiseMagnitude = 0.6f;

    Sounds::AddToCar(root);
}

/// The car with all its upgrades, nearly side on: the view in which its black silhouette on a locked card still reads
/// as that car, its wheels apart from its body.
Handle<Sprite> CardPicture(const CarDesign& design) {
    ModelBuilder model;
    for (const CarDesign::Tier& tier : design.tiers) model.Add(tier.parts);
    for (const float axle : {-1.0f, 1.0f}) {
        CarParts::Wheel(model.MirroredX().At(design.WheelCentre(1, axle)), design.wheelRadius,
                        design.tiers.back().wheels);
    }
    Bitmap picture = DrawPortrait(model, Euler(-8, 0, 0) * Euler(0, 100, 0), kPortraitSize, Color::Hex(kInk));
    const Handle<Texture2D> texture = Create<Texture2D>(std::move(picture), design.name, true);
    texture->readable = false;
    return Create<Sprite>(texture);
}

Handle<Car> BuildCar(const CarDesign& design, const Handling& handling) {
    const auto root = SceneObject::CreateTemplate(design.name);
    root->AddComponent<DynamicShadowCaster>()->includeChildren = true;
    root->AddComponent<CarInput>()->inputSmoothingTime = 0.07f;
    auto car = root->AddComponent<Car>();
    const Handle<Transform> focus = &AddChild(root, "Focus", kUp * kFocusHeight)->transform();
    AddBody(root, *car);
    SetHandling(*car, handling);
    AddWheelMarkers(root, *car, design);
    AddEffects(root, *car);
    AddTiers(root, *car, design, handling, focus);
    AddRocketSets(root, *car, design);
    MoveToCarLayer(*root);

    car->sprite = CardPicture(design);
    car->buttonStyle = Create<UIButtonStyle>(Lerp(design.accent, kWhite, 0.45f), Lerp(design.accent, kWhite, 0.15f));
    return car;
}

/// Everything that one car is made of.
struct CarEntry {
    CarKind kind;
    CarDesign (*design)();
    Handling handling;
};

/// One entry for each `CarKind`, in the kinds' order.
constexpr std::array kCars = {
    CarEntry{CarKind::Kart, DesignKart, {{0.2f, 0.135f, 0.118f, 0.102f, 0.094f}, 1.5f, 0.002f, 120}},
    CarEntry{CarKind::Pickup, DesignPickup, {{0.2f, 0.13f, 0.106f, 0.086f, 0.08f}, 1.5f, 0.0016f, 160}},
    CarEntry{CarKind::Rally, DesignRally, {{0.2f, 0.125f, 0.098f, 0.078f, 0.072f}, 1.6f, 0.0013f, 200}},
    CarEntry{CarKind::Buggy, DesignBuggy, {{0.2f, 0.132f, 0.114f, 0.098f, 0.09f}, 1.6f, 0.0018f, 240}},
    CarEntry{CarKind::HotRod, DesignHotRod, {{0.2f, 0.128f, 0.104f, 0.084f, 0.078f}, 1.7f, 0.0016f, 300}},
    CarEntry{CarKind::Rover, DesignRover, {{0.2f, 0.125f, 0.096f, 0.076f, 0.07f}, 1.8f, 0.0013f, 400}},
};

constexpr bool HoldsEveryKindOnce() {
    if (kCars.size() != kCarKindCount) return false;
    for (size_t index = 0; index < kCars.size(); ++index) {
        if (kCars[index].kind != static_cast<CarKind>(index)) return false;
    }
    return true;
}
static_assert(HoldsEveryKindOnce(), "kCars needs one entry for each CarKind, in the kinds' order");

}  // namespace

Handle<Car> CarTemplate(CarKind kind) {
    const auto index = static_cast<size_t>(kind);
    const CarEntry& entry = kCars.at(index);
    return Resources::Shared<Car>(fmt::format("Cars/{}", index),
                                  [&] { return BuildCar(entry.design(), entry.handling); });
}

}  // namespace vantrel
