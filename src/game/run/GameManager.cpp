// The state machine, the start-up of a level, the springs that hold the car, and the way out to other scenes.
#include "game/run/GameManager.h"

#include "common/EnvironmentUtils.h"
#include "engine/core/Hooks.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/gfx/SceneWarmUp.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Process.h"
#include "engine/scene/Instantiate.h"
#include "game/app/ApplicationManager.h"
#include "game/app/AudioManager.h"
#include "game/app/Coins.h"
#include "game/camera/GameCamera.h"
#include "game/car/Car.h"
#include "game/car/CarInput.h"
#include "game/run/Level.h"
#include "game/run/LevelSequenceData.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/FlightInputPanel.h"
#include "game/screens/FlightScreen.h"
#include "game/screens/GameUIManager.h"
#include "game/services/Analytics.h"
#include "game/services/QuobelKit.h"
#include "game/services/Services.h"
#include "game/slingshot/Slingshot.h"
#include "rendering/scenery/BirdFlock.h"
#include "rendering/shadows/StaticShadowMap.h"

namespace vantrel {
namespace {

constexpr float kLevelReadyTimeout = 5;  ///< real time, s
constexpr int kRateDialogLevelIndex = 1;
constexpr Vec3 kSpawnOffset{0, 1, 0};  ///< from the slingshot
constexpr Vec3 kHoverOffset{0, 2, 0};
constexpr int64_t kDebugCoinGift = 100000;
constexpr float kDebugTimeScale = 4;

bool startupReady = false;

const StartupHook resetStartupReady([] { startupReady = false; });

void OfferRateDialog() {
    PlayerData& player = ApplicationManager::playerData();
    if (player.hasShownRateBox || player.levelIndex != kRateDialogLevelIndex) return;
    Services::Rating().ShowDialog();
    player.hasShownRateBox = true;
    ApplicationManager::appData()->SavePlayerData();
}

void AdvanceToNextLevel(PlayerData& player, const LevelSequenceData& catalogue) {
    if (++player.levelIndex >= std::ssize(catalogue.GetUniverseData(player.universeIndex).levelDatas)) {
        player.levelIndex = 0;
        ++player.universeIndex;
        player.carUpgradeCount = 0;
        player.slingshotUpgradeCount = 0;
        player.incomeUpgradeCount = 0;
        player.coinCount = 0;
    }
    player.bestLevelDistance = 0;
    player.bestLevelFlagPoleX = 0;
    player.currentLevelCarUpgradeCount = 0;
    player.currentLevelSlingshotUpgradeCount = 0;
    player.currentLevelIncomeUpgradeCount = 0;
    player.currentLevelRocketUpgradeCount = 0;
    player.levelAttemptCount = 0;
}

/// The flight screen's joysticks steer the car, unless its template names its own.
void GiveFlightControls(CarInput& inputs) {
    const Handle<FlightScreen> screen = Viewport::FindViewport<FlightScreen>();
    if (screen && inputs.touchJoysticks.empty()) {
        inputs.touchJoysticks = screen->object().GetComponentsInChildren<FlightInputPanel>(true);
    }
}

void GiveDebugCoins() {
    PlayerData& player = ApplicationManager::playerData();
    player.coinCount = AddCoins(player.coinCount, kDebugCoinGift);
    ApplicationManager::appData()->SavePlayerData();
    if (const auto counter = CoinsScreen::Instance()) counter->UpdateCoins(true, true);
}

}  // namespace

bool GameManager::StartupReady() {
    return startupReady;
}

void GameManager::SetGameState(GameState newState) {
    const GameState oldState = std::exchange(state, newState);
    if (oldState != newState) OnGameStateChanged.Raise(oldState, newState);
}

void GameManager::OnAwake() {
    startupReady = false;
}

void GameManager::OnStart() {
    StartRoutine(StartUp());
    // Started second, it takes its turn after the start-up's in every frame.
    StartRoutine(LeaveOtherLevelsBehind());
}

Routine GameManager::StartUp() {
    ReportProgression(ProgressionStatus::Start);
    gameUIManager->EnsureLoadingTransitionShown();
    co_await NextFrame();
    level->Initialize();
    gameUIManager->Init();
    OfferRateDialog();
    gameCamera->Initialize();
    co_await level->WaitForReady(kLevelReadyTimeout);
    co_await BakeShadows();
    PlacePersistentBestFlagPole();
    SpawnBirds();
    AddCar();
    PrepareForPlay();
    prevDistanceTravelled = std::numeric_limits<float>::lowest();
    GoToUpgrade();
    startupReady = true;
    OnStartupReady.Raise();
}

Routine GameManager::LeaveOtherLevelsBehind() const {
    // A retry finds all as its level left it.
    if (!level->ReleaseOtherLevels()) co_return;
    // The build takes and frees much memory from one frame to the next, in which later frames seldom find what earlier
    // ones freed; so that the freed pages do not add up, they go back to the system each frame until play begins.
    while (!startupReady) {
        Process::ReturnFreeMemory();
        co_await NextFrame();
    }
}

void GameManager::PrepareForPlay() const {
    const Handle<PipelineStateCollection> states = level->IsBuiltAnew() ? level->PipelineStates() : nullptr;
    if (states) states->WarmUpNow();
    WarmUpScene();
    // What else the build alone drew with goes, and the memory that the bake and the warm-up worked in.
    if (states) states->ReleaseOtherPrograms();
}

Routine GameManager::BakeShadows() const {
    const auto isRunning = [](const Handle<StaticShadowMap>& map) { return map && map->IsActiveAndEnabled(); };
    if (isRunning(staticShadowMap)) co_await staticShadowMap->BakeRoutine();
    if (secondaryStaticShadowMap != staticShadowMap && isRunning(secondaryStaticShadowMap)) {
        co_await secondaryStaticShadowMap->BakeRoutine();
    }
}

void GameManager::ReportProgression(ProgressionStatus status) {
    Services::Progression().AddProgressionEvent(status,
                                                fmt::format("level{}", ApplicationManager::playerData().levelIndex));
}

void GameManager::SpawnBirds() const {
    for (const auto& flock : level->object().GetComponentsInChildren<BirdFlock>(true)) {
        if (flock && flock->IsActiveAndEnabled()) flock->Spawn();
    }
}

Handle<Car> GameManager::GetActiveCarPrefab() {
    const PlayerData& player = ApplicationManager::playerData();
    const LevelSequenceData& catalogue = *ApplicationManager::Instance()->levelSequenceData;
    return catalogue.GetLevelData(player.universeIndex, player.levelIndex).carPrefab;
}

void GameManager::AddCar() {
    const Vec3 origin = level->slingshot->transform().Position();
    car = Instantiate(GetActiveCarPrefab());
    holdXZPos = true;
    hoverPos = origin + kHoverOffset;
    car->SetPositionAndRotation(origin + kSpawnOffset, kIdentity);
    GiveFlightControls(*car->inputs);
    car->OnEarlyFixedUpdate.Add(level->slingshot.Get(), &Slingshot::OnEarlyFixedUpdate);
    car->OnHitWater.Add(this, &GameManager::OnCarEnterFailZone);
    car->OnHitSnow.Add(this, &GameManager::OnCarEnterFailZone);
    OnAddCar.Raise(car);
}

void GameManager::OnPhysicsStep() {
    if (!car) return;
    Rigidbody& body = *car->rb;
    const Vec3 delta = body.Position() - hoverPos;
    const Vec3 rate = (delta - std::exchange(lastDelta, delta)) / Time::kFixedDelta;

    if (holdXZPos) body.AddForce((-holdForce * delta - rate * holdForceDamping) * Vec3(1, 0, 1));

    const Vec3 angles = EulerAngles(body.Rotation());
    const Vec3 tilt(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z));
    const Vec3 torque = -hoverRotationForce * tilt - 2 * std::sqrt(hoverRotationForce) * body.AngularVelocity();
    body.AddTorque(torque * Vec3(holdRotationX, holdRotationY, holdRotationZ), ForceMode::Acceleration);

    if (hover) body.AddForce((-hoverForce * delta.y - rate.y * hoverForceDamping) * kUp);
}

void GameManager::OnFrame() {
    HandleDebugKeys();
    if (state == GameState::Flight) TrackFlight();
}

void GameManager::HandleDebugKeys() {
    if (Input::KeyDown(Key::R)) Reset();
    // While the level starts up or is being left there is no run to act on, and the record may be the next level's.
    const bool hasRun = state != GameState::None;
    // A reveal ends in the shop, from where a car that has left the slingshot could never be launched again.
    if (Input::KeyDown(Key::U) && hasRun && state != GameState::Flight) DoMajorBikeUpgrade();
    // A run ends once: a second ending would take back the first one's reward.
    const bool runGoesOn = hasRun && state != GameState::Completed && state != GameState::Failed;
    if (Input::KeyDown(Key::L) && runGoesOn) CompleteLevel();
    if (Input::KeyDown(Key::C)) GiveDebugCoins();
    if (Input::KeyDown(Key::F) && runGoesOn) FailLevel(false);
    if (Input::KeyDown(Key::T)) Time::SetScale(Time::Scale() == 1 ? kDebugTimeScale : 1);
    if (Input::KeyDown(Key::P)) Utils::PauseEditor();
}

void GameManager::StartIntro() {
    SetGameState(GameState::Intro);
    StartRoutine(PlayIntro());
}

Routine GameManager::PlayIntro() {
    introStartTime = Time::Now();
    AudioManager::Instance()->PlayClip(introClip);
    co_await WaitSeconds(introDuration);
    GoToUpgrade();
}

void GameManager::GoToUpgrade() {
    SetGameState(GameState::Upgrade);
    level->slingshot->Hide();
    StartRoutine(PayPendingReward());
}

void GameManager::GoToSlingshot() {
    SetGameState(GameState::Slingshot);
    level->slingshot->Show();
}

void GameManager::StartAiming() {
    holdXZPos = holdRotationX = holdRotationY = holdRotationZ = false;
    SetGameState(GameState::Aiming);
}

void GameManager::ReturnToSlingshot() {
    if (state == GameState::Aiming) GoToSlingshot();
    holdXZPos = holdRotationY = holdRotationZ = true;
}

void GameManager::Reset() {
    SetGameState(GameState::None);
    ApplicationManager::Instance()->ReloadActiveScene(Quobel::QuobelKit::Instance() != nullptr);
}

void GameManager::GoToNextLevel() {
    // A second call while the next level loads would skip a level.
    if (state == GameState::None) return;
    ApplicationManager& application = *ApplicationManager::Instance();
    AdvanceToNextLevel(ApplicationManager::playerData(), *application.levelSequenceData);
    ApplicationManager::appData()->SavePlayerData();
    SetGameState(GameState::None);
    application.LoadScene(application.GetCurrentLevelScene(), false, true);
}

}  // namespace vantrel
