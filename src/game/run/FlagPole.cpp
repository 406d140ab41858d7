// The pole itself: planting, swinging and fading.
#include "game/run/FlagPole.h"

#include "engine/gfx/Material.h"
#include "engine/physics/Physics.h"
#include "game/app/AudioManager.h"
#include "game/app/HapticManager.h"

namespace vantrel {
namespace {

const PropertyId ColorID("_Color");
constexpr Vec3 kSnapRayLift{0, 2, 0};
constexpr float kMinShadowAlpha = 0.5f;

}  // namespace

void FlagPole::OnWake() {
    childRenderers.clear();
    for (const Handle<Renderer>& renderer : object().GetComponentsInChildren<Renderer>(true)) {
        FadedRenderer& entry = childRenderers.emplace_back(FadedRenderer{renderer, renderer->shadowCastingMode, {}});
        const Handle<Material> material = renderer->SharedMaterial();
        if (material && material->HasProperty(ColorID)) entry.baseColor = material->GetColor(ColorID);
    }
    ApplyAlpha();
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
    if (const auto hit = Physics::Raycast(ray, snapMaxDistance, groundMask, QueryTriggers::Collide)) {
        transform().SetPosition(hit->point);
    }
}

void FlagPole::SetSwing(float angle, float angularVel) {
    swing = {angle, angle, angularVel};
    pole->SetLocalRotation(AngleAxis(angle, kForward));
}

void FlagPole::OnPhysicsStep() {
    swing.Step(0, stiffness, damping, 0, Time::kFixedDelta);
}

void FlagPole::OnFrame() {
    pole->SetLocalRotation(AngleAxis(swing.Interpolated(), kForward));
    if (!isCollectingCoins && !activeCoins.empty()) SimulateCoins();
}

void FlagPole::FadeOutAndDestroy(float duration) {
    fadeOutCoroutine.Stop();
    fadeOutCoroutine = StartRoutine(FadeOut(std::max(duration, 1e-4f)));
}

Routine FlagPole::FadeOut(float duration) {
    const float startAlpha = visibleAlpha;
    for (const float start = Time::Now(); Time::Now() - start < duration;) {
        visibleAlpha = startAlpha * (1 - (Time::Now() - start) / duration);
        ApplyAlpha();
        co_await NextFrame();
    }
    visibleAlpha = 0;
    ApplyAlpha();
    Destroy(Handle(&object()));
}

void FlagPole::ApplyAlpha() {
    for (const auto& [renderer, shadowMode, baseColor] : childRenderers) {
        if (!renderer) continue;
        renderer->shadowCastingMode = visibleAlpha > kMinShadowAlpha ? shadowMode : ShadowCastingMode::Off;
        if (baseColor) renderer->properties.SetColor(ColorID, baseColor->WithAlpha(baseColor->a * visibleAlpha));
    }
}

}  // namespace vantrel
