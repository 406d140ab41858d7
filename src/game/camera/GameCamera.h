#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vantrel {

class GameManager;
class TurnCameraCarTriggerListener;

/// The rig of the level's main camera. It orbits a subject at a yaw, a pitch and a distance that follow the game state
/// smoothly; the look pitch tilts the view without moving the orbit. Angles are in degrees, distances in metres.
class GameCamera : public Component {
public:
    /// Answers the world position to frame.
    using SubjectProvider = std::function<Vec3()>;

    // In the shop
    float startYRot = 0;
    float startXRot = 0;
    float startLookXRot = 0;
    float startDistance = 0;

    // While the slingshot is shown
    float slingshotYRot = 0;
    float slingshotXRot = 0;
    float slingshotLookXRot = 0;
    float slingshotDistance = 0;

    // In flight, where the yaw and the look pitch stay as they were
    float flightXRot = 0;
    float flightDistance = 0;

    float smoothTime = 0.3f;  ///< of the angles and the distance, s
    Vec3 subjectPos;          ///< the subject before the launch, in the slingshot's space
    LayerMask terrainLayer = 0;
    float terrainClearance = 0.5f;
    bool enableCeilingCheck = true;

    Vec3 subjectVel;  ///< the camera's velocity while it follows, m/s

    /// Puts the camera in the shop's pose at once.
    void Initialize();
    void ResetForRetry() { Initialize(); }
    /// Puts the camera in the pose for aiming at once. Needs no running game, so it also serves outside play mode.
    void PreviewAim(const Transform& slingshot);
    /// The pose of a reveal. Without a provider the subject stays the slingshot's.
    void SetMajorUpgradeParams(SubjectProvider provider, float targetYRot, float targetXRot, float targetLookXRot,
                               float targetDistance);
    /// The nearest height at which the point is clear of the ground; the point itself when it is, or none is near.
    Vec3 PushOutOfColliders(const Vec3& desiredPos) const;
    /// From the subject, as the pose stands, m.
    float Distance() const { return pose.distance; }

private:
    struct Pose {
        float yRot = 0;
        float xRot = 0;
        float lookXRot = 0;
        float distance = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Pose ShopPose() const { return {startYRot, startXRot, startLookXRot, startDistance}; }
    Pose AimPose() const { return {slingshotYRot, slingshotXRot, slingshotLookXRot, slingshotDistance}; }
    Vec3 SlingshotSubject(const GameManager& game) const;
    void ChooseTarget(const GameManager& game);
    void SmoothPose();
    void ApplyRotation();
    void Move(const GameManager& game);
    void PlaceOnOrbit();
    void Follow(const Vec3& subject, float followTime);
    void GlideToTarget(float glideTime);
    void LiftOutOfGround();
    void PanIntro(const GameManager& game);
    void OnTurnZoneEntered(TurnCameraCarTriggerListener& zone);

    Pose pose;
    Pose poseVel;
    Pose target;
    Vec3 subjPos;  ///< world space
    Vec3 subjVel;
    Vec3 targetPos;  ///< where the camera is heading while it follows, world space
    SubjectProvider GetMajorUpgradePosition;
    Routine restoringSmoothTime;
    float smoothTimeBeforeTurn = 0;
};

}  // namespace vantrel
