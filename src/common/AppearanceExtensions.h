/// Fades of canvas groups, sounds, materials and lenses, and edits of how things look.
#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/math/Color.h"

namespace vantrel {

class AudioSource;
class CameraBlender;
class CanvasGroup;
class Material;
class ParticleSystem;
class Renderer;
class VirtualCamera;

namespace Extensions {

/// Sets both input switches.
void ToggleInteractable(CanvasGroup& group, bool on);
void ToggleVisible(CanvasGroup& group, bool on);

/// Catches touches at once, and acts on them when the fade completes. An inactive group is activated and starts clear.
Tween FadeInAndEnableInteractable(CanvasGroup& group, float seconds = 0.5f);
/// Switches input off at once. Without `fullFade` the group stays half visible; its object stays active either way.
Tween FadeOutAndDisableInteractable(CanvasGroup& group, float seconds = 0.5f, bool fullFade = false);
/// Leaves the input switches alone.
Tween DoFullFadeTween(CanvasGroup& group, bool on, float seconds = 0.5f);
Tween DoToggleFadeAndInteractableTween(CanvasGroup& group, bool on, float seconds = 0.5f, bool fullFadeOut = true);

Tween FadePitchToFixedValue(AudioSource& source, float endFixedValue, float seconds = 1);
/// To a multiple of the pitch that it has now.
Tween FadePitchToValuePercentage(AudioSource& source, float endValuePercentageMultiplier, float seconds = 1);
Tween DoFade(Material& material, const Color& color, std::string_view propertyName, float seconds);
Tween DoFadeFieldOfViewTween(VirtualCamera& camera, float targetFieldOfView, float seconds);

/// Of its "_Color".
void SetAlpha(Material& material, float alpha);
/// Keeps the style and drops a custom curve.
void SetDefaultBlendSeconds(CameraBlender& blender, float seconds);

void SetStartColor(ParticleSystem& system, const Color& color);
/// Inactive descendants included.
void SetStartColorToMeAndChildren(ParticleSystem& system, const Color& color);

/// Throws std::out_of_range for a slot that the renderer does not have, and so does `RemoveMaterialAtIndex`.
void SetSharedMaterial(Renderer& renderer, const Handle<Material>& material, int index = 0);
/// These two work on the renderer's own copies of its materials, which they make if need be: the material to remove is
/// one that `Renderer::MaterialInstance` gave.
void RemoveMaterialAtIndex(Renderer& renderer, int index);
void RemoveMaterial(Renderer& renderer, const Handle<Material>& material);

}  // namespace Extensions
}  // namespace vantrel
