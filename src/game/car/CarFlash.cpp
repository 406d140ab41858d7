/// The glow and the bulge that answer a purchase.
#include "common/TimingExtensions.h"
#include "engine/gfx/Renderer.h"
#include "game/car/Car.h"
#include "game/services/ABsHandler.h"
#include "rendering/PopShaderEffectManager.h"

namespace vantrel {
namespace {

const PropertyId kEmissionColor("_EmissionColor");
constexpr std::string_view kEmissionKeyword = "_EMISSION";

}  // namespace

// The old flash ends first, even when upgrade effects are switched off, so its materials are back
// at their baseline before a new one starts.
void Car::Flash(float flashStrength, float holdDuration, float fadeOutDuration) {
    StopActiveFlash();
    if (!ABsHandler::upgradeFX().on) return;
    PopShaderEffectManager::GetOrCreate()->Pop(
        upgradeFlashPopTransform ? upgradeFlashPopTransform : Handle(&transform()),
        upgradeFlashPopMagnitude * flashStrength, upgradeFlashPopRadius, 1);
    flashCoroutine = StartRoutine(HandleFlash(flashStrength, holdDuration, fadeOutDuration));
}

void Car::StopActiveFlash() {
    // The field is emptied whether or not the routine still runs. A routine that reached its end
    // has restored the materials itself; one stopped midway has not, so that is done here.
    const Routine flash = std::exchange(flashCoroutine, {});
    if (!flash.IsRunning()) return;
    flash.Stop();
    RestoreActiveFlashMaterials();
}

Routine Car::HandleFlash(float flashStrength, float holdDuration, float fadeOutDuration) {
    if (!EnsureFlashMaterialInstances()) co_return;
    const Color glow = upgradeFlashEmissionColor * (flashStrength * upgradeFlashEmissionIntensity);
    SetFlashEmission(glow, 1);
    if (holdDuration > 0) co_await WaitSeconds(holdDuration);

    // `glow` is captured by reference, which holds because it lives in the coroutine's frame
    // across this await. At t = 0.25 the strength is 0.75.
    co_await Extensions::Animate(fadeOutDuration, [&](float t) { SetFlashEmission(glow, 1 - t); });
    RestoreActiveFlashMaterials();
}

bool Car::EnsureFlashMaterialInstances() {
    bool found = false;
    for (const Handle<Renderer>& renderer : object().GetComponentsInChildren<Renderer>(true)) {
        for (Handle<Material>& material : renderer->sharedMaterials) {
            if (!material || !material->HasProperty(kEmissionColor)) continue;
            // `material` refers to the renderer's own slot, so this swaps in the car's clone and
            // the flash leaves the source material uncoloured.
            material = GetOrCreateFlashMaterialClone(material);
            found = true;
        }
    }
    return found;
}

Handle<Material> Car::GetOrCreateFlashMaterialClone(const Handle<Material>& source) {
    for (const FlashMaterialClone& known : flashMaterialClones) {
        // Matching the source lets renderers with the same material share one clone. Matching the
        // clone lets a repeat call recognise slots already swapped, instead of cloning a clone.
        if (known.clone && (source == known.source || source == known.clone)) return known.clone;
    }
    Owned<Material> clone = CreateOwned<Material>(*source);
    clone->SetName(source->Name() + "_CarFlash");
    const FlashMaterialState baseline{source->GetColor(kEmissionColor), source->IsKeywordEnabled(kEmissionKeyword)};
    return flashMaterialClones.emplace_back(FlashMaterialClone{source, std::move(clone), baseline}).clone;
}

void Car::SetFlashEmission(const Color& glow, float strength) const {
    for (const auto& [source, clone, baseline] : flashMaterialClones) {
        if (!clone) continue;
        clone->EnableKeyword(kEmissionKeyword);
        // Blending starts from the stored baseline, not the current colour, so repeated calls do
        // not build up.
        clone->SetColor(kEmissionColor, Lerp(baseline.emissionColor, glow, strength));
    }
}

void Car::RestoreActiveFlashMaterials() const {
    for (const auto& [source, clone, baseline] : flashMaterialClones) {
        if (!clone) continue;
        clone->SetKeyword(kEmissionKeyword, baseline.emissionKeywordEnabled);
        clone->SetColor(kEmissionColor, baseline.emissionColor);
    }
}

}  // namespace vantrel
