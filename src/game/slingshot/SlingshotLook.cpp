/// How the slingshot looks: its fade, its band's material and its flash.
#include "common/TimingExtensions.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Smoothing.h"
#include "game/app/ApplicationManager.h"
#include "game/run/UpgradeTiers.h"
#include "game/services/ABsHandler.h"
#include "game/slingshot/Slingshot.h"
#include "rendering/PopShaderEffectManager.h"

namespace vantrel {
namespace {

// The shader property that OnFrame feeds with the flash's strength; FlashVisible only starts the
// routine that changes it.
const PropertyId kFlashAmount("_FlashAmount");

constexpr float kFadeTime = 0.1f;  ///< s
// SmoothDamp closes in on zero gradually, so "hidden" is tested against this threshold instead of
// zero.
constexpr float kHiddenAlpha = 0.001f;

/// Falls from 1 to 0 as `elapsed` passes `duration`.
float FadeOut(float elapsed, float duration) {
    // Testing the duration first avoids a division by zero: no duration means already faded. At
    // 0.15 s of 0.6 s the result is 0.75.
    return duration > 0 ? 1 - Clamp01(elapsed / duration) : 0;
}

}  // namespace

void Slingshot::OnFrame() {
    stateAlpha = SmoothDamp(stateAlpha, show ? 1.0f : 0.0f, alphaVel, kFadeTime, Time::Delta());
    // Taking the larger one lets a flash reveal a hidden slingshot but never dim a visible one.
    // Shadows follow the state's alpha alone.
    const float alpha = std::max(stateAlpha, flashRevealAlpha);
    childRenderers.CastShadowsFor(stateAlpha);
    childRenderers.SetColors([alpha](std::optional<Color> base) { return base.value_or(kWhite).WithAlpha(alpha); });
    childRenderers.SetFloat(kFlashAmount, flashAmount);
}

void Slingshot::UpdateUpgrades() {
    const int tier = UpgradeTiers::IndexOf(ApplicationManager::playerData().slingshotUpgradeCount);
    const Handle<Material> band = UpgradeTiers::AtOrRepeated(upgradeDatas, repeatUpgradeDatas, tier).material;
    for (const Handle<MeshRenderer>& renderer : ropeRenderers) renderer->SetSharedMaterial(band);
}

void Slingshot::FlashVisible(float flashStrength, float flashFadeOutDuration, float alphaHoldDuration,
                             float alphaFadeOutDuration) {
    // Comes before the experiment check, so a running flash ends even when no new one may start.
    StopActiveFlash();
    if (!ABsHandler::upgradeFX().on) return;
    for (const Handle<Transform>& pole : {leftPole, rightPole}) {
        PopShaderEffectManager::GetOrCreate()->Pop(pole->Position(), upgradeFlashPopMagnitude * flashStrength,
                                                   upgradeFlashPopRadius, 1);
    }
    flashCoroutine =
        StartRoutine(HandleFlashVisible(flashStrength, flashFadeOutDuration, alphaHoldDuration, alphaFadeOutDuration));
}

void Slingshot::StopActiveFlash() {
    flashCoroutine.Stop();
    // A routine stopped midway does not reach its own reset.
    flashRevealAlpha = flashAmount = 0;
}

Routine Slingshot::HandleFlashVisible(float flashStrength, float flashFadeOutDuration, float alphaHoldDuration,
                                      float alphaFadeOutDuration) {
    // Decided once, at the start: hiding the slingshot later in the flash does not bring the
    // reveal in.
    const bool needsReveal = stateAlpha <= kHiddenAlpha;
    // Glow and reveal run side by side. A glow of 0.5 s with a hold of 0.3 s and a fade of 0.4 s
    // lasts 0.7 s; at 0.5 s the glow is gone and the reveal is at 0.5.
    const float duration = std::max(flashFadeOutDuration, alphaHoldDuration + alphaFadeOutDuration);
    co_await Extensions::Animate(duration, [&](float t) {
        const float elapsed = t * duration;
        flashAmount = flashStrength * FadeOut(elapsed, flashFadeOutDuration);
        if (needsReveal) {
            flashRevealAlpha =
                elapsed <= alphaHoldDuration ? 1 : FadeOut(elapsed - alphaHoldDuration, alphaFadeOutDuration);
        }
    });
    // With no fade-out time, the last step can still fall within the hold and leave the reveal at
    // 1.
    flashRevealAlpha = flashAmount = 0;
}

}  // namespace vantrel
