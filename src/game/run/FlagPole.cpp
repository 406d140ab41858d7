// The pole itself: planting, swinging and fading.
#include "game/run/FlagPole.h"

#include "common/TimingExtensions.h"
#include "engine/physics/Physics.h"
#include "game/app/AudioManager.h"
#include "game/app/HapticManager.h"

namespace vantrel {
namespace {

// Starts the ray above the origin, so that ground up to 2 m higher is found too.
constexpr Vec3 kSnapRayLift{0, 2, 0};

}  // namespace

void FlagPole::OnWake() {
    childRenderers.Collect(object(), true);
    SetAlpha(visibleAlpha);
}

void FlagPole::Init(bool airborne) {
    if (!airborne) SnapToGround();
    SetSwing(enableAngle, enableAngularVel);
    AudioManager::Instance()->PlayClip(audioClip);
    HapticManager::Impact(ImpactFeedback::Light);
}

void FlagPole::InitStatic() {
    SnapToGround();
    SetSwing(0, 0);
}

void FlagPole::SnapToGround() {
    const Ray ray{transform().Position() + kSnapRayLift, kDown};
    // Triggers count as ground too; on a miss the pole stays where it is.
    if (const auto hit = Physics::Raycast(ray, snapMaxDistance, groundMask, QueryTriggers::Collide)) {
        transform().SetPosition(hit->point);
    }
}

void FlagPole::SetSwing(float angle, float angularVel) {
    swing = {angle, angle, angularVel};
    // Turns the pole now rather than in the next `OnFrame`, so that the old angle is not shown.
    pole->SetLocalRotation(AngleAxis(angle, kForward));
}

void FlagPole::OnPhysicsStep() {
    // Pulls the angle towards 0. The default damping of 15 is below the critical 2 * √400 = 40, so
    // the pole swings past 0 before it rests.
    swing.Step(0, stiffness, damping, 0, Time::kFixedDelta);
}

void FlagPole::OnFrame() {
    pole->SetLocalRotation(AngleAxis(swing.Interpolated(), kForward));
    if (!isCollectingCoins && !activeCoins.empty()) SimulateCoins();
}

void FlagPole::FadeOutAndDestroy(float duration) {
    // A second call replaces the running fade, and the new one starts from the alpha reached, say
    // 0.6, so nothing jumps.
    fadeOutCoroutine.Stop();
    fadeOutCoroutine = StartRoutine(FadeOut(std::max(duration, 1e-4f)));
}

Routine FlagPole::FadeOut(float duration) {
    const float startAlpha = visibleAlpha;
    co_await Extensions::Animate(duration, [&](float t) { SetAlpha(startAlpha * (1 - t)); });
    SetAlpha(0);
    Destroy(Handle(&object()));
}

void FlagPole::SetAlpha(float alpha) {
    visibleAlpha = alpha;
    childRenderers.CastShadowsFor(alpha);
    childRenderers.SetColors([alpha](std::optional<Color> base) {
        // Scales the base alpha rather than replacing it: a base of 0.5 at `alpha` 0.5 gives 0.25.
        if (base) base->a *= alpha;
        return base;
    });
}

}  // namespace vantrel
