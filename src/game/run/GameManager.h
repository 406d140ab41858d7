#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "game/run/GameState.h"

namespace vantrel {

class AudioClip;
class Car;
class FlagPole;
class GameCamera;
class GameUIManager;
class Level;
class Sprite;
class StaticShadowMap;
class TagsManager;
struct CarUpgradeCameraData;
enum class ProgressionStatus;

/// The run controller of a level scene. It owns the game state, starts the level up, holds the car at the slingshot,
/// follows the flight to its end, works out the reward and stages the reveals. A run never outlives its scene: only the
/// save record and the pending coin reward carry over a retry.
class GameManager : public Singleton<GameManager> {
public:
    /// Every this many purchases of a kind make a major upgrade.
    static constexpr int kUpgradesPerTier = 5;

    // Authored

    Handle<GameUIManager> gameUIManager;
    Handle<GameCamera> gameCamera;
    Handle<Level> level;
    Handle<TagsManager> tagsManager;
    Handle<StaticShadowMap> staticShadowMap;           ///< optional
    Handle<StaticShadowMap> secondaryStaticShadowMap;  ///< optional
    Handle<FlagPole> flagPolePrefab;
    Handle<SceneObject> upgradeChargeFXPrefab;
    Handle<SceneObject> upgradeExplosionFXPrefab;
    std::vector<Handle<Sprite>> incomeUpgradeSprites;
    std::vector<Handle<Sprite>> incomeUpgradeRepeatSprites;  ///< cycled through after the others
    Handle<AudioClip> introClip;
    float introDuration = 5;          ///< s
    float noProgressTimer = 1;        ///< how long the car may go without moving forward, s
    float holdForce = 1000;           ///< N/m
    float holdForceDamping = 100;     ///< N s/m
    float hoverForce = 10000;         ///< N/m
    float hoverForceDamping = 100;    ///< N s/m
    float hoverRotationForce = 1000;  ///< rad/s² per degree

    // The springs that keep the car at the slingshot

    bool holdXZPos = false;
    bool hover = false;
    bool holdRotationX = true;
    bool holdRotationY = true;
    bool holdRotationZ = true;
    Vec3 hoverPos;  ///< world space

    // The run

    Handle<Car> car;            ///< none until the start-up has spawned it
    Handle<FlagPole> flagPole;  ///< where a failed run got farthest, or the invisible source of a completion's coins
    float maxDistanceTravelled = 0;  ///< from the start, m
    Vec3 maxDistancePosition;        ///< world space
    bool isNewBest = false;
    int64_t coinReward = 0;
    float introStartTime = 0;  ///< game time, s

    Event<GameState, GameState> OnGameStateChanged;  ///< (from, to), after the change
    Event<Handle<Car>> OnAddCar;
    Event<> OnFlight;  ///< in every frame of flight
    static inline Event<> OnStartupReady;
    static inline Event<> onFailedLevel;

    /// False from the controller's waking until the shop opens.
    static bool StartupReady();

    GameState gameState() const { return state; }
    void SetGameState(GameState newState);

    void StartIntro();
    void GoToUpgrade();
    void GoToSlingshot();
    /// Lets go of the car for the slingshot's pull.
    void StartAiming();
    /// After a pull too short to launch: holds the car at the slingshot again, and goes back to it unless something
    /// else took the game over during the pull.
    void ReturnToSlingshot();
    /// Reloads the level.
    void Reset();
    /// Advances the save record and loads the next level, which after a universe's last is the next universe's first.
    void GoToNextLevel();

    /// An `airborne` failure leaves the flag in the air instead of on the ground below.
    void FailLevel(bool airborne);
    void CompleteLevel();
    /// Makes `flagPole` an invisible flag from which the reward of a completed level is paid.
    void CreateFakeFlagpole();
    /// Pays the reward of a failed run, or carries it over, and then reloads the level.
    void Retry();

    static Handle<Car> GetActiveCarPrefab();
    static int GetIncomeUpgradeCount();
    /// Coins a metre.
    static float GetCoinMultiplier() { return GetCoinMultiplier(GetIncomeUpgradeCount()); }
    static float GetCoinMultiplier(int upgradeCount);
    static float GetCoinMultiplier(int tierCount, int pips);
    /// The picture of an income tier on the current level.
    Handle<Sprite> GetIncomeUpgradeSprite(int index) const;

    void DoMajorBikeUpgrade();
    void DoMajorSlingshotUpgrade();
    /// Also grants the rocket.
    void DoRocketUpgrade();
    /// Keeps an instance of an effect on the target for `duration` seconds.
    void HandleFX(const Handle<SceneObject>& prefab, const Handle<Transform>& target, float duration);
    void AddUpgradeChargeFX(const Handle<Transform>& target, float duration);
    void AddUpgradeExplosionFX(const Handle<Transform>& target, float duration);

private:
    /// A carried-over reward on its way into the counter.
    struct Payout {
        Handle<FlagPole> pole;
        int64_t amount = 0;
    };

    void OnAwake() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnQuit() override;

    // GameManager.cpp
    Routine StartUp();
    /// Beside the start-up: has the caches let go of the levels left behind, before the build, and gives the memory
    /// that a build frees back to the system each frame.
    Routine LeaveOtherLevelsBehind() const;
    /// After the car's spawn: compiles what play draws with and uploads its pictures, so that no frame of play stalls
    /// on either, then lets go of what only the build used.
    void PrepareForPlay() const;
    static void ReportProgression(ProgressionStatus status);
    Routine BakeShadows() const;
    void SpawnBirds() const;
    void AddCar();
    Routine PlayIntro();
    void HandleDebugKeys();

    // GameManagerFlight.cpp
    void TrackFlight();
    void OnCarEnterFailZone();
    void RecordBestDistance();
    Routine ShowNewBestLine() const;
    Handle<FlagPole> CreateFlagPole(const Vec3& position) const;
    void PlacePersistentBestFlagPole();
    void RemovePersistentBestFlagPole(bool fadeOut);
    Routine CollectAndReload();
    Routine PayPendingReward();

    // GameManagerReveals.cpp
    Routine RevealCar();
    Routine RevealRocket();
    Routine RevealSlingshot();
    /// Lifts and frames the car at once, and answers the charge that follows.
    Routine ChargeUpCar(const CarUpgradeCameraData& shot);
    Routine ChargeUp(std::vector<Handle<Transform>> targets);
    Routine AnnounceAndReturnToShop(std::string upgradeName);
    void SetHovering(bool hovering);

    GameState state = GameState::None;
    Vec3 lastDelta;  ///< the car's offset from `hoverPos` in the previous physics step
    Handle<FlagPole> persistentBestFlagPole;
    Payout pendingPayout;
    bool retrying = false;
    float prevDistanceTravelled = 0;
    bool noProgress = false;
    float noProgressStartTime = 0;  ///< game time, s
};

}  // namespace vantrel
