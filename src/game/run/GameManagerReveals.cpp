// The staged reveals of major upgrades: the camera closes in, the upgrade charges up, bursts, and is named.
#include "common/TimingExtensions.h"
#include "common/VectorExtensions.h"
#include "engine/scene/Instantiate.h"
#include "game/app/ApplicationManager.h"
#include "game/app/HapticManager.h"
#include "game/camera/GameCamera.h"
#include "game/car/Car.h"
#include "game/car/CarRocketSet.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/run/UpgradeNames.h"
#include "game/run/UpgradeTiers.h"
#include "game/screens/MajorUpgradeScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/slingshot/Slingshot.h"

namespace vantrel {
namespace {

// ChargeUp waits this long before the burst, so the charge effects run out as the explosions
// begin.
constexpr float kStageDuration = 2;        ///< of the charge, of the message and of every effect, s
constexpr float kSlingshotLeadIn = 1;      ///< for the slingshot to fade in, s
constexpr float kPauseBeforeShop = 0.75f;  ///< s

Vec3 MeanPosition(const std::vector<Handle<Transform>>& targets) {
    std::vector<Vec3> positions;
    positions.reserve(targets.size());
    for (const Handle<Transform>& target : targets) positions.push_back(target->Position());
    return Extensions::GetCenter(positions);
}

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values other than EOF.
std::string UpperCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

// Takes its arguments by value, since the routine outlives the HandleFX call whose references it
// was started with.
Routine FollowWithEffect(Handle<SceneObject> prefab, Handle<Transform> target, float duration) {
    const Handle<SceneObject> effect = Instantiate(prefab, target->Position(), prefab->transform().Rotation());
    co_await Extensions::Animate(duration, [&](float /*t*/) {
        // Either object may be destroyed while the effect plays. If the target goes, the effect
        // stays at its last position until its time is up.
        if (effect && target) effect->transform().SetPosition(target->Position());
    });
    Destroy(effect);
}

}  // namespace

void GameManager::DoMajorBikeUpgrade() {
    StartRoutine(RevealCar());
}
void GameManager::DoMajorSlingshotUpgrade() {
    StartRoutine(RevealSlingshot());
}
void GameManager::DoRocketUpgrade() {
    StartRoutine(RevealRocket());
}

void GameManager::HandleFX(const Handle<SceneObject>& prefab, const Handle<Transform>& target, float duration) {
    StartRoutine(FollowWithEffect(prefab, target, duration));
}

void GameManager::AddUpgradeChargeFX(const Handle<Transform>& target, float duration) {
    HandleFX(upgradeChargeFXPrefab, target, duration);
}

void GameManager::AddUpgradeExplosionFX(const Handle<Transform>& target, float duration) {
    HandleFX(upgradeExplosionFXPrefab, target, duration);
}

// The save record's count is only read here, unlike in RevealRocket, which raises it. The car's
// look is updated after the charge, so that the change coincides with the burst, and the car is
// let down before the message.
Routine GameManager::RevealCar() {
    const int tier = UpgradeTiers::IndexOf(ApplicationManager::playerData().currentLevelCarUpgradeCount);
    co_await ChargeUpCar(UpgradeTiers::At(car->upgradeDatas, tier).cameraData);
    car->UpdateUpgrades();
    car->Flash(0.5f, 0, 0.2f);
    SetHovering(false);
    co_await AnnounceAndReturnToShop(CarTierName(car->upgradeDatas, tier));
}

// The set is chosen with the count from before the grant: a count of 0 picks index 0 and becomes 1
// afterwards. Holding on to the set keeps the camera shot and the announced name on the same
// rocket.
Routine GameManager::RevealRocket() {
    const Handle<CarRocketSet> set =
        UpgradeTiers::At(car->rocketSets, ApplicationManager::playerData().currentLevelRocketUpgradeCount);
    co_await ChargeUpCar(set->cameraData);
    // The grant is saved before UpdateRocketUpgrades is called, and both wait until the charge is
    // over.
    ++ApplicationManager::playerData().currentLevelRocketUpgradeCount;
    ++ApplicationManager::playerData().rocketUpgradeCount;
    ApplicationManager::appData()->SavePlayerData();
    car->UpdateRocketUpgrades();
    SetHovering(false);
    co_await AnnounceAndReturnToShop(set->Name());
}

// Unlike the car's reveals, this one sets a fixed camera shot without a target function and lifts
// nothing. The slingshot is shown just for the reveal, and its new look appears after the charge.
Routine GameManager::RevealSlingshot() {
    const Handle<Slingshot> slingshot = level->slingshot;
    const int tier = UpgradeTiers::IndexOf(ApplicationManager::playerData().slingshotUpgradeCount);
    ScreenEffects::PlaySound("camera swoop");
    SetGameState(GameState::MajorUpgrade);
    gameCamera->SetMajorUpgradeParams({}, 0, 45, -10, 5);
    slingshot->Show();
    co_await WaitSeconds(kSlingshotLeadIn);

    // Both poles are targets, so each gets its own charge and explosion.
    const std::vector poles = {slingshot->leftPole, slingshot->rightPole};
    co_await ChargeUp(poles);
    slingshot->UpdateUpgrades();
    slingshot->FlashVisible(0.5f, 0.2f, 0.2f, 0.4f);
    co_await AnnounceAndReturnToShop(SlingshotTierName(slingshot->upgradeDatas, tier));
    // Reached only after the announcement has ended and the return to the shop has been decided,
    // so the slingshot stays visible behind the message.
    slingshot->Hide();
}

// Not a coroutine itself: the setup runs during the call, and only the routine from ChargeUp is
// left to await. The reference to the shot is therefore used up before the caller suspends.
Routine GameManager::ChargeUpCar(const CarUpgradeCameraData& shot) {
    ScreenEffects::PlaySound("camera swoop");
    SetHovering(true);
    SetGameState(GameState::MajorUpgrade);
    // Without targets there is no mean position to aim at, so the camera's parameters stay as they
    // were. The charge then has sounds and haptics but no effects.
    if (!shot.targets.empty()) {
        // The lambda owns a copy of the targets, as it can be called after this method has
        // returned. It works out the mean on each call, so the shot can follow a car that is still
        // rising.
        gameCamera->SetMajorUpgradeParams([targets = shot.targets] { return MeanPosition(targets); }, shot.yRot,
                                          shot.xRot, shot.lookXRot, shot.distance);
    }
    return ChargeUp(shot.targets);
}

// Takes the targets by value because they are needed again after the wait, for the explosions.
Routine GameManager::ChargeUp(std::vector<Handle<Transform>> targets) {
    for (const Handle<Transform>& target : targets) AddUpgradeChargeFX(target, kStageDuration);
    ScreenEffects::PlaySound("power up", 0.75f);
    co_await WaitSeconds(kStageDuration);

    ScreenEffects::PlayBurstSounds();
    ScreenEffects::PlaySound("glissando 3");
    HapticManager::Impact(ImpactFeedback::Heavy);
    for (const Handle<Transform>& target : targets) AddUpgradeExplosionFX(target, kStageDuration);
}

// The name is held by value for the routine's lifetime. With the charge of 2 s, the message of 2 s
// and the pause of 0.75 s, a car or rocket reveal lasts about 4.75 s, and the slingshot's lead-in
// adds 1 s.
Routine GameManager::AnnounceAndReturnToShop(std::string upgradeName) {
    const auto screen = Viewport::GetViewport<MajorUpgradeScreen>();
    screen->ShowMessage("GOT " + UpperCase(upgradeName));
    co_await WaitSeconds(kStageDuration);
    screen->Hide();
    co_await WaitSeconds(kPauseBeforeShop);
    ScreenEffects::PlaySound("camera swoop", 0.5f, 0.8f);
    // Debug keys may have left the reveal meanwhile: for a scene load, a flight or the end of the run, over which the
    // shop must not open.
    if (state == GameState::MajorUpgrade) SetGameState(GameState::Upgrade);
}

// Switches the lift and the hold on the X rotation together. The holds on Y and Z are left as they
// are.
void GameManager::SetHovering(bool hovering) {
    hover = hovering;
    holdRotationX = hovering;
}

}  // namespace vantrel
