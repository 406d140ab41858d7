#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rendering/look/FadingRenderers.h"

namespace vantrel {

class AudioSource;
class Car;
class Material;
class MeshRenderer;
class RopeVisual;

struct SlingshotUpgradeData {
    std::string name;
    float force = 0;            ///< the launch spring, N/m
    Handle<Material> material;  ///< the band's
};

/// The launcher at the start of a level. It takes the car over while the player pulls it back, and on release drives
/// it with a spring until it has crossed the plane of the poles. It fades in and out with the game's state, so the
/// materials below it read "_Color" with its alpha and "_FlashAmount", as "Standard/LitFade" does.
class Slingshot : public Component {
public:
    Handle<Transform> leftPole;  ///< a child whose origin is the top of the pole
    Handle<Transform> rightPole;
    float width = 10;  ///< between the poles, m
    float height = 2;  ///< of their tops, m
    Handle<RopeVisual> ropeVisual;
    std::vector<Handle<MeshRenderer>> ropeRenderers;  ///< take the tier's material

    float maxDragDelta = 5;                   ///< the longest pull, m
    float minDragDelta = 1.5f;                ///< a pull must go farther back than this to launch, m
    float dragDistMultiplier = 1;             ///< from the pull to the car's displacement
    float inputSmoothTime = 0.05f;            ///< s
    LayerMask terrainLayerMask = kAllLayers;  ///< the ground under the pulled car; must leave the car's own layer out

    std::vector<SlingshotUpgradeData> upgradeDatas;        ///< lowest first, at least one
    std::vector<SlingshotUpgradeData> repeatUpgradeDatas;  ///< bands cycled through after the others

    Handle<AudioSource> stretchSource;  ///< optional; on an object of its own, which is moved to the car
    float minStretchPitch = 0.8f;
    float maxStretchPitch = 1.6f;
    float stretchSoundDelta = 0.4f;  ///< m of pull between two creaks
    float upgradeFlashPopMagnitude = 1;
    float upgradeFlashPopRadius = 2;  ///< m

    float releaseTime = 0;  ///< game time, s
    bool hasReleased = false;
    bool isDragging = false;

    static inline Event<> onReleased;

    void StartAiming();
    /// Adds to the pull, in world space. It never points forwards or grows beyond `maxDragDelta`.
    void UpdateDrag(const Vec3& delta);
    /// Launches the car or, after too short a pull, puts it back.
    void EndAiming();
    /// To be called in each of the car's physics steps.
    void OnEarlyFixedUpdate();
    /// The spring that the upgrades bought so far give a launch, N/m.
    float LaunchForce() const;

    void Show() { show = true; }
    void Hide() { show = false; }
    /// Gives the band the material of its tier.
    void UpdateUpgrades();
    void UpdatePolePositions();
    /// Makes the slingshot glow and bulge, showing it for a moment if it is hidden, if the experiment is on. Durations
    /// are in seconds.
    void FlashVisible(float flashStrength, float flashFadeOutDuration, float alphaHoldDuration,
                      float alphaFadeOutDuration);
    void ResetForRetry();

private:
    /// From the touch that grabs the car to the launch. World space.
    struct Pull {
        Vec3 startDragPos;
        Vec3 startDragLocalPos;  ///< in the slingshot's space
        Quat startDragRot;
        float startYOffset = 0;  ///< the car's height above the ground, m
        Vec3 dragDelta;          ///< kept after too short a pull
        Vec3 smoothedDragDelta;
        Vec3 inputVel;
        float prevDot = 0;  ///< the car's plane distance at the last creak
    };

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnEdited() override { UpdatePolePositions(); }

    // Slingshot.cpp
    /// Negative behind the poles, m.
    float PlaneDistance(const Car& car) const;
    void ApplyLaunchSpring(Car& car) const;
    void PlacePulledCar(Car& car);
    void PlayStretchSound(const Car& car);
    void Release();
    void PutCarBack(Car& car) const;

    // SlingshotLook.cpp
    void StopActiveFlash();
    Routine HandleFlashVisible(float flashStrength, float flashFadeOutDuration, float alphaHoldDuration,
                               float alphaFadeOutDuration);

    Pull pull;
    float releaseForce = 0;  ///< N/m

    FadingRenderers childRenderers;
    bool show = false;
    float stateAlpha = 0;
    float alphaVel = 0;
    float flashRevealAlpha = 0;
    float flashAmount = 0;
    Routine flashCoroutine;
};

}  // namespace vantrel
