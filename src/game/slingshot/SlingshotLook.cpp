/// How the slingshot looks: its fade, its band's material and its flash.
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Smoothing.h"
#include "game/app/ApplicationManager.h"
#include "game/run/UpgradeTiers.h"
#include "game/services/ABsHandler.h"
#include "game/slingshot/Slingshot.h"
#include "rendering/PopShaderEffectManager.h"

namespace vantrel {
namespace {

const PropertyId kColor("_Color");
const PropertyId kFlashAmount("_FlashAmount");

constexpr float kFadeTime = 0.1f;  ///< s
constexpr float kHiddenAlpha = 0.001f;
constexpr float kShadowAlpha = 0.5f;

Color BaseColor(const Renderer& renderer) {
    const Handle<Material> material = renderer.SharedMaterial();
    return material && material->HasProperty(kColor) ? material->GetColor(kColor) : kWhite;
}

/// Falls from 1 to 0 as `elapsed` passes `duration`.
float FadeOut(float elapsed, float duration) {
    return duration > 0 ? 1 - Clamp01(elapsed / duration) : 0;
}

}  // namespace

void Slingshot::CollectRenderers() {
    childRenderers.clear();
    for (const Handle<Renderer>& renderer : object().GetComponentsInChildren<Renderer>()) {
        childRenderers.push_back({renderer, renderer->shadowCastingMode});
    }
}

void Slingshot::OnFrame() {
    stateAlpha = SmoothDamp(stateAlpha, show ? 1.0f : 0.0f, alphaVel, kFadeTime, Time::Delta());
    for (const auto& [renderer, originalMode] : childRenderers) {
        if (!renderer) continue;
        renderer->shadowCastingMode = stateAlpha > kShadowAlpha ? originalMode : ShadowCastingMode::Off;
        renderer->properties.SetColor(kColor, BaseColor(*renderer).WithAlpha(std::max(stateAlpha, flashRevealAlpha)));
        renderer->properties.SetFloat(kFlashAmount, flashAmount);
    }
}

const SlingshotUpgradeData& Slingshot::BandTier() const {
    const int tier = UpgradeTiers::IndexOf(ApplicationManager::playerData().slingshotUpgradeCount);
    if (tier < std::ssize(upgradeDatas) || repeatUpgradeDatas.empty()) return UpgradeTiers::At(upgradeDatas, tier);
    return repeatUpgradeDatas[(static_cast<size_t>(tier) - upgradeDatas.size()) % repeatUpgradeDatas.size()];
}

void Slingshot::UpdateUpgrades() {
    for (const Handle<MeshRenderer>& renderer : ropeRenderers) renderer->SetSharedMaterial(BandTier().material);
}

void Slingshot::FlashVisible(float flashStrength, float flashFadeOutDuration, float alphaHoldDuration,
                             float alphaFadeOutDuration) {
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
    flashRevealAlpha = flashAmount = 0;
}

Routine Slingshot::HandleFlashVisible(float flashStrength, float flashFadeOutDuration, float alphaHoldDuration,
                                      float alphaFadeOutDuration) {
    const bool needsReveal = stateAlpha <= kHiddenAlpha;
    const float duration = std::max(flashFadeOutDuration, alphaHoldDuration + alphaFadeOutDuration);
    for (const float start = Time::Now(); Time::Now() < start + duration;) {
        const float elapsed = Time::Now() - start;
        flashAmount = flashStrength * FadeOut(elapsed, flashFadeOutDuration);
        if (needsReveal) {
            flashRevealAlpha =
                elapsed <= alphaHoldDuration ? 1 : FadeOut(elapsed - alphaHoldDuration, alphaFadeOutDuration);
        }
        co_await NextFrame();
    }
    flashRevealAlpha = flashAmount = 0;
}

}  // namespace vantrel
