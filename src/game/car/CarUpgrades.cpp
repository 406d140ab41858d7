/// What the upgrades give the car: its tier and its rockets.
#include "common/HierarchyExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "game/app/ApplicationManager.h"
#include "game/car/Car.h"
#include "game/car/CarRocketSet.h"
#include "game/car/CarWheel.h"
#include "game/run/UpgradeTiers.h"
#include "rendering/shadows/DynamicShadowCaster.h"

namespace vantrel {
namespace {

/// The first tier's damping is the same for every car, 1/s.
constexpr float kFirstTierDamping = 0.2f;
constexpr float kFirstTierDampingGoal = 0.05f;

int UpgradeCount() {
    return ApplicationManager::playerData().currentLevelCarUpgradeCount;
}

}  // namespace

bool Car::IsFirstTier() {
    return UpgradeTiers::IndexOf(UpgradeCount()) == 0;
}

const CarUpgradeData& Car::Tier(int index) const {
    return UpgradeTiers::At(upgradeDatas, index);
}

// Damping slides from this tier's value to the next one's as upgrades accumulate within the tier.
// Authored values of 0.10 and 0.06 give 0.09 at a progress of 0.25; the first tier uses the two
// constants instead, giving 0.125 halfway.
float Car::TierDamping(int upgradeCount) const {
    const int tier = UpgradeTiers::IndexOf(upgradeCount);
    const float progress = UpgradeTiers::Progress(upgradeCount);
    if (tier == 0) return Lerp(kFirstTierDamping, kFirstTierDampingGoal, progress);
    return Lerp(Tier(tier).groundSpeedDamping, Tier(tier + 1).groundSpeedDamping, progress);
}

void Car::UpdateUpgrades() {
    // A running flash has to end before the objects and wheels that wear its materials change.
    StopActiveFlash();
    const CarUpgradeData& tier = Tier(UpgradeTiers::IndexOf(UpgradeCount()));
    // Switching off comes first, so an object in both lists ends up active.
    Extensions::SetAllActive(defaultDisableObjects, false);
    Extensions::SetAllActive(tier.enableObjects, true);
    meshCollider->SetSharedMesh(tier.colliderMesh);
    RebuildWheels(tier.wheelPrefab);
    groundSpeedDamping = TierDamping(UpgradeCount());
    // Comes after the wheels are rebuilt, so that their materials get clones too.
    EnsureFlashMaterialInstances();
    if (const auto caster = GetComponent<DynamicShadowCaster>()) caster->RefreshRegistration();
}

void Car::RebuildWheels(const Handle<CarWheel>& wheelPrefab) {
    for (const Handle<CarWheel>& wheel : wheels) {
        // Until it is gone it would carry the car along with its successor.
        wheel->object().SetActive(false);
        Destroy(Handle(&wheel->object()));
    }
    frontWheels = BuildAxle(wheelPrefab, frontWheelTransforms);
    rearWheels = BuildAxle(wheelPrefab, rearWheelTransforms);
    wheels = frontWheels;
    wheels.insert(wheels.end(), rearWheels.begin(), rearWheels.end());
}

std::vector<Handle<CarWheel>> Car::BuildAxle(const Handle<CarWheel>& wheelPrefab,
                                             const std::vector<Handle<Transform>>& markers) const {
    // A tier without a wheel prefab leaves the axle empty, after the old wheels have already been
    // removed.
    if (!wheelPrefab) return {};
    std::vector<Handle<CarWheel>> axle;
    for (const Handle<Transform>& marker : markers) {
        const Handle<CarWheel> wheel = Instantiate(wheelPrefab, &transform());
        // The marker's local pose is applied directly under the car, so markers must be placed in
        // the car's own space.
        wheel->transform().SetLocalPosition(marker->LocalPosition());
        wheel->transform().SetLocalRotation(marker->LocalRotation());
        wheel->transform().SetLocalScale(marker->LocalScale());
        // The first marker of each axle gets the wheel turned by 180 degrees, so the order of the
        // markers matters. The call needs the parent and pose set above: it looks up the car and
        // stores the local rotation.
        wheel->Initialize(axle.empty());
        axle.push_back(wheel);
    }
    return axle;
}

void Car::UpdateRocketUpgrades() {
    const int count = ApplicationManager::playerData().currentLevelRocketUpgradeCount;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. With three sets, a count of 5 becomes 3 and picks `rocketSets[2]`.
    const size_t earned = std::min(static_cast<size_t>(std::max(count, 0)), rocketSets.size());
    const Handle<CarRocketSet> active = earned > 0 ? rocketSets[earned - 1] : nullptr;
    rocketInitialBoost = active ? active->initialBoost : 0;
    rocketThrust = active ? active->thrust : 0;
    for (const Handle<CarRocketSet>& set : rocketSets) set->object().SetActive(set == active);
}

void Car::UseRockets() {
    if (isUsingRockets) return;
    // Both flags are set before the event is raised, so listeners see the burn as running.
    // `ApplyRocketThrust` clears just the first when the burn ends.
    isUsingRockets = hasUsedRockets = true;
    rocketStartTime = Time::Now();
    rb->AddForce(transform().Forward() * rocketInitialBoost, ForceMode::VelocityChange);
    OnStartUseRocket.Raise();
}

void Car::ApplyRocketThrust() {
    if (!isUsingRockets) return;
    rb->AddForce(transform().Forward() * rocketThrust, ForceMode::Acceleration);
    // The thrust is added before this check, so the step that ends the burn still pushes the car.
    if (Time::Now() - rocketStartTime <= rocketDuration) return;
    isUsingRockets = false;
    OnEndUseRocket.Raise();
}

}  // namespace vantrel
