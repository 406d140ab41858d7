/*
 * Fades and sets the look of canvas groups, sounds, materials, cameras, particles and renderers.
 * The fades return a Tween on one property, reached by a member pointer or a getter and setter;
 * the other functions write at once. For canvas groups, the order of fade and input matters:
 * fading in allows interaction only at the end, while fading out stops it at the start.
 */
#include "common/AppearanceExtensions.h"

#include "common/CollectionExtensions.h"
#include "common/ComponentExtensions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/CanvasGroup.h"

namespace vantrel::Extensions {
namespace {

// Where a fade-out ends unless a full one is asked for.
constexpr float kDimmedAlpha = 0.5f;
constexpr std::string_view kMainColor = "_Color";

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
    return Tween::To(group, &CanvasGroup::alpha, alpha, seconds);
}

// Lists the materials in slot order, so that an index into `sharedMaterials` fits this list as
// well.
std::vector<Handle<Material>> OwnMaterials(Renderer& renderer) {
    std::vector<Handle<Material>> materials;
    for (size_t i = 0; i < renderer.sharedMaterials.size(); ++i) materials.push_back(renderer.MaterialInstance(i));
    return materials;
}

}  // namespace

void ToggleInteractable(CanvasGroup& group, bool on) {
    group.interactable = on;
    group.blocksRaycasts = on;
}

void ToggleVisible(CanvasGroup& group, bool on) {
    group.alpha = on ? 1 : 0;
}

Tween FadeInAndEnableInteractable(CanvasGroup& group, float seconds) {
    // Catches touches from the start, so that they do not reach what lies behind a group still
    // fading in.
    group.blocksRaycasts = true;
    // An inactive group is made transparent before it is activated, so that it does not flash up
    // at its old alpha. An active one fades on from its present alpha and keeps its `interactable`
    // until the end.
    if (!group.object().IsActiveSelf()) {
        group.alpha = 0;
        group.interactable = false;
        group.object().SetActive(true);
    }
    // Holds a Handle and not the reference, as this runs only when the tween completes.
    return FadeTo(group, 1, seconds).OnComplete([faded = Handle(&group)] { ToggleInteractable(*faded, true); });
}

// The group's object stays active, even at alpha 0.
Tween FadeOutAndDisableInteractable(CanvasGroup& group, float seconds, bool fullFade) {
    ToggleInteractable(group, false);
    return FadeTo(group, fullFade ? 0 : kDimmedAlpha, seconds);
}

// Leaves `interactable` and `blocksRaycasts` as they are, unlike the fades above.
Tween DoFullFadeTween(CanvasGroup& group, bool on, float seconds) {
    return FadeTo(group, on ? 1 : 0, seconds);
}

Tween DoToggleFadeAndInteractableTween(CanvasGroup& group, bool on, float seconds, bool fullFadeOut) {
    return on ? FadeInAndEnableInteractable(group, seconds)
              : FadeOutAndDisableInteractable(group, seconds, fullFadeOut);
}

Tween FadePitchToFixedValue(AudioSource& source, float endFixedValue, float seconds) {
    return Tween::To(source, &AudioSource::pitch, endFixedValue, seconds);
}

// The multiplier is a factor, not a percentage: 0.5 takes a pitch of 1.2 to 0.6. It applies to the
// pitch at the time of the call, so during another fade it counts from the value reached.
Tween FadePitchToValuePercentage(AudioSource& source, float endValuePercentageMultiplier, float seconds) {
    return FadePitchToFixedValue(source, source.pitch * endValuePercentageMultiplier, seconds);
}

// Fades all of the colour, not just its alpha. Both lambdas copy the property's id, as they
// outlive this call.
Tween DoFade(Material& material, const Color& color, std::string_view propertyName, float seconds) {
    const PropertyId property(propertyName);
    const auto get = [property](const Material& target) { return target.GetColor(property); };
    const auto set = [property](Material& target, const Color& value) { target.SetColor(property, value); };
    return Tween::To(material, get, set, color, seconds);
}

Tween DoFadeFieldOfViewTween(VirtualCamera& camera, float targetFieldOfView, float seconds) {
    const auto get = [](const VirtualCamera& target) { return target.lens.fieldOfView; };
    const auto set = [](VirtualCamera& target, float value) { target.lens.fieldOfView = value; };
    return Tween::To(camera, get, set, targetFieldOfView, seconds);
}

void SetAlpha(Material& material, float alpha) {
    material.SetColor(kMainColor, material.GetColor(kMainColor).WithAlpha(alpha));
}

void SetDefaultBlendSeconds(CameraBlender& blender, float seconds) {
    blender.defaultBlend.seconds = seconds;
    // Without this, a custom curve set earlier would stay in force with the new duration.
    blender.defaultBlend.customCurve.reset();
}

void SetStartColor(ParticleSystem& system, const Color& color) {
    system.startColor = color;
}

void SetStartColorToMeAndChildren(ParticleSystem& system, const Color& color) {
    for (const auto& member : GetAllChildrenWithComponent<ParticleSystem>(system.object(), true, true))
        SetStartColor(*member, color);
}

void SetSharedMaterial(Renderer& renderer, const Handle<Material>& material, int index) {
    // The subscript below does not check its index, and a negative one would turn into a huge
    // offset.
    RequireIndex(renderer.sharedMaterials, index);
    renderer.sharedMaterials[index] = material;
}

void RemoveMaterialAtIndex(Renderer& renderer, int index) {
    // Writes the whole list back, so the remaining slots hold the renderer's own instances
    // afterwards.
    renderer.sharedMaterials = RemoveAtIndex(OwnMaterials(renderer), index);
}

void RemoveMaterial(Renderer& renderer, const Handle<Material>& material) {
    renderer.sharedMaterials = Remove(OwnMaterials(renderer), material);
}

}  // namespace vantrel::Extensions
