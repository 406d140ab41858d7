/*
 * Steers the camera from a pose of three angles and a distance, and from a subject point to look
 * at. In each late frame ChooseTarget picks the pose to aim for, SmoothPose moves the current one
 * towards it, ApplyRotation turns the camera, and Move then places it. That order matters, because
 * following a subject uses the rotation just applied. During the intro, PanIntro runs last and
 * overrides the result. Initialize and PreviewAim skip the smoothing and jump straight to a pose.
 */
#include "game/camera/GameCamera.h"

#include "common/TimingExtensions.h"
#include "engine/math/Smoothing.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraPanPath.h"
#include "game/camera/TurnCameraCarTriggerListener.h"
#include "game/car/Car.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/slingshot/Slingshot.h"

namespace vantrel {
namespace {

// Smoothing times, s
constexpr float kSubjectTime = 0.3f;
constexpr float kLaunchFollowTime = 1;
constexpr float kFlightFollowTime = 0.1f;
constexpr float kFlagFollowTime = 0.5f;
constexpr float kRestTime = 1;
constexpr float kTurnTime = 1;

constexpr float kGroundSearchRange = 20;  ///< above and below a point, m
// Keeps a corrected height from failing the clearance test through rounding.
constexpr float kClearanceMargin = 0.001f;

/// The rising heights at which a vertical ray meets surfaces within the search range of a point.
std::vector<float> SurfaceHeights(const Vec3& point, const Vec3& direction, LayerMask layers) {
    std::vector<float> heights;
    // The ray starts 20 m behind the point and runs 40 m, so for a downward search from height 5
    // it covers 25 to -15.
    const Ray ray{point - direction * kGroundSearchRange, direction};
    for (const RaycastHit& hit : Physics::RaycastAll(ray, 2 * kGroundSearchRange, layers))
        heights.push_back(hit.point.y);
    std::ranges::sort(heights);
    return heights;
}

}  // namespace

void GameCamera::OnEnable() {
    TurnCameraCarTriggerListener::onCarEnteredTrigger.Add(this, &GameCamera::OnTurnZoneEntered);
}

void GameCamera::OnDisable() {
    TurnCameraCarTriggerListener::onCarEnteredTrigger.Remove(this, &GameCamera::OnTurnZoneEntered);
}

// The velocities are cleared with the pose, or the smoothing would carry on the motion from before
// the jump.
void GameCamera::Initialize() {
    pose = target = ShopPose();
    poseVel = {};
    subjVel = subjectVel = kZero;
    GetMajorUpgradePosition = {};
    const GameManager& game = *GameManager::Instance();
    if (game.level->slingshot) subjPos = SlingshotSubject(game);
    ApplyRotation();
    PlaceOnOrbit();
}

// Takes the slingshot as an argument and so needs no running GameManager.
void GameCamera::PreviewAim(const Transform& slingshot) {
    pose = target = AimPose();
    subjPos = slingshot.TransformPoint(subjectPos);
    ApplyRotation();
    PlaceOnOrbit();
}

void GameCamera::SetMajorUpgradeParams(SubjectProvider provider, float targetYRot, float targetXRot,
                                       float targetLookXRot, float targetDistance) {
    GetMajorUpgradePosition = std::move(provider);
    target = {targetYRot, targetXRot, targetLookXRot, targetDistance};
}

void GameCamera::OnLateFrame() {
    const auto game = GameManager::Instance();
    if (!game || !game->car) return;
    ChooseTarget(*game);
    SmoothPose();
    ApplyRotation();
    Move(*game);
    if (game->gameState() == GameState::Intro) PanIntro(*game);
}

void GameCamera::ChooseTarget(const GameManager& game) {
    switch (game.gameState()) {
        case GameState::Intro:
        case GameState::Upgrade: target = ShopPose(); break;
        case GameState::Slingshot: target = AimPose(); break;
        // The yaw is left out on purpose: OnTurnZoneEntered sets it, and writing it here would
        // undo the turn in the next frame.
        case GameState::Flight:
            target.xRot = flightXRot;
            target.distance = flightDistance;
            break;
        // In MajorUpgrade this keeps the target from SetMajorUpgradeParams; the remaining states
        // keep the last one chosen.
        default: break;
    }
}

void GameCamera::SmoothPose() {
    for (const auto angle : {&Pose::yRot, &Pose::xRot, &Pose::lookXRot}) {
        pose.*angle = SmoothDampAngle(pose.*angle, target.*angle, poseVel.*angle, smoothTime, Time::Delta());
    }
    pose.distance = SmoothDamp(pose.distance, target.distance, poseVel.distance, smoothTime, Time::Delta());
}

void GameCamera::ApplyRotation() {
    transform().SetRotation(Euler(pose.xRot + pose.lookXRot, pose.yRot, 0));
}

void GameCamera::Move(const GameManager& game) {
    switch (game.gameState()) {
        case GameState::None:
        case GameState::Completed: GlideToTarget(kRestTime); break;
        case GameState::Flight: {
            // Loose at first, so that the car is seen to shoot away.
            const float tightness = Evaluate(Ease::OutCubic, Time::Now() - game.level->slingshot->releaseTime);
            // Half a second after the release, OutCubic gives 0.875, so the follow time has
            // dropped from 1 s to 0.2125 s.
            Follow(game.car->transform().Position(), Lerp(kLaunchFollowTime, kFlightFollowTime, tightness));
            break;
        }
        case GameState::Failed:
            Follow(game.flagPole->transform().Position(), kFlagFollowTime);
            // The glide can cut through a hill even when its target is clear, so the position it
            // reached is checked as well.
            LiftOutOfGround();
            break;
        default: {
            // Intro, Upgrade and Slingshot come here too, as does MajorUpgrade without a provider;
            // they all look at the slingshot.
            const bool revealing = game.gameState() == GameState::MajorUpgrade && GetMajorUpgradePosition;
            const Vec3 subject = revealing ? GetMajorUpgradePosition() : SlingshotSubject(game);
            subjPos = SmoothDamp(subjPos, subject, subjVel, kSubjectTime, Time::Delta());
            PlaceOnOrbit();
        }
    }
}

Vec3 GameCamera::SlingshotSubject(const GameManager& game) const {
    return game.level->slingshot->transform().TransformPoint(subjectPos);
}

// Leaves `lookXRot` out, while ApplyRotation adds it to the pitch. That angle therefore tilts the
// view without moving the camera along its orbit.
void GameCamera::PlaceOnOrbit() {
    // Should the level be left from here, the camera comes to rest where it is.
    targetPos = subjPos + Euler(pose.xRot, pose.yRot, 0) * kBack * pose.distance;
    transform().SetPosition(targetPos);
}

// Backs off along the actual view direction, `lookXRot` included, so before any push out of
// colliders the target position has the subject in the middle of the view. Storing `subjPos` lets
// a later state smooth on from here.
void GameCamera::Follow(const Vec3& subject, float followTime) {
    subjPos = subject;
    targetPos = PushOutOfColliders(subject - transform().Forward() * pose.distance);
    GlideToTarget(followTime);
}

// Every gliding state shares `subjectVel`, so the camera keeps its speed when the state changes.
void GameCamera::GlideToTarget(float glideTime) {
    transform().SetPosition(SmoothDamp(transform().Position(), targetPos, subjectVel, glideTime, Time::Delta()));
}

void GameCamera::LiftOutOfGround() {
    const Vec3 clear = PushOutOfColliders(transform().Position());
    // Only a lift is taken; a push down from a ceiling is ignored.
    if (clear.y <= transform().Position().y) return;
    transform().SetPosition(clear);
    // Otherwise the remaining downward speed would press the camera back into the ground in the
    // next frame.
    subjectVel.y = 0;
}

// Changes only the height. With a clearance of 1, a floor at 3 and no ceiling, a wanted height of
// 3.2 becomes 4.001. Add a ceiling at 4.5 and neither 4.001 nor 3.499 is clear of both, so the
// wanted position comes back unchanged. A floor above the point counts too, which lifts a point
// from below the terrain.
Vec3 GameCamera::PushOutOfColliders(const Vec3& desiredPos) const {
    const std::vector<float> floors = SurfaceHeights(desiredPos, kDown, terrainLayer);
    const std::vector<float> ceilings =
        enableCeilingCheck ? SurfaceHeights(desiredPos, kUp, terrainLayer) : std::vector<float>();
    const auto isClear = [&](float height) {
        return (floors.empty() || height - floors.back() >= terrainClearance) &&
               (ceilings.empty() || ceilings.front() - height >= terrainClearance);
    };
    if (isClear(desiredPos.y)) return desiredPos;

    // Only the highest floor and the lowest ceiling can have a clear height next to them.
    std::vector<float> candidates;
    if (!floors.empty()) candidates.push_back(floors.back() + terrainClearance + kClearanceMargin);
    if (!ceilings.empty()) candidates.push_back(ceilings.front() - terrainClearance - kClearanceMargin);
    const auto offset = [&](float height) { return std::abs(height - desiredPos.y); };
    std::erase_if(candidates, [&](float height) { return offset(height) > kGroundSearchRange || !isClear(height); });
    if (candidates.empty()) return desiredPos;
    // Of two clear heights, the one nearer to the wanted height is taken.
    return {desiredPos.x, std::ranges::min(candidates, {}, offset), desiredPos.z};
}

// Gives each path an equal share of the intro. With 6 s and three paths, 3 s gives a progress of
// 1.5, which is path 1 at its halfway point before easing.
void GameCamera::PanIntro(const GameManager& game) {
    const auto& paths = game.level->introCameraPaths;
    if (paths.empty()) return;
    const int count = static_cast<int>(paths.size());
    const float progress = (Time::Now() - game.introStartTime) / (game.introDuration / static_cast<float>(count));
    // The clamp keeps the last path in use once the time is up, instead of reading past the end of
    // the list.
    const int index = Clamp(FloorToInt(progress), 0, count - 1);
    const CameraPanPath& path = *paths[index];
    const Transform& from = *path.startTransform;
    // The last path ends on the camera's own transform, which Move has just set for this frame, so
    // the flight runs into the normal view without a jump. Both ends must be read before the
    // transform is overwritten below.
    const Transform& to = index == count - 1 ? transform() : *path.endTransform;

    const float t = Evaluate(path.easingFunction, progress - static_cast<float>(index));
    const Vec3 fromAngles = from.EulerAngles();
    const Vec3 toAngles = to.EulerAngles();
    transform().SetPositionAndRotation(
        Lerp(from.Position(), to.Position(), t),
        Euler(LerpAngle(fromAngles.x, toAngles.x, t), LerpAngle(fromAngles.y, toAngles.y, t), 0));
}

void GameCamera::OnTurnZoneEntered(TurnCameraCarTriggerListener& zone) {
    // During an earlier turn the smoothing time is not the one to go back to.
    if (!restoringSmoothTime.IsRunning()) smoothTimeBeforeTurn = smoothTime;
    // A timer left over from an earlier zone would end the slow smoothing in the middle of this
    // turn. With zones entered 0.4 s apart, the old time returns 1 s after the second.
    restoringSmoothTime.Stop();
    smoothTime = kTurnTime;
    target.yRot = zone.turnDirectionTransform->EulerAngles().y;
    restoringSmoothTime = Extensions::InvokeActionAfterSeconds(
        *this, [this] { smoothTime = smoothTimeBeforeTurn; }, kTurnTime);
}

}  // namespace vantrel
