/// The pops, flashes and sounds that the screens have in common. All of them run in game time.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class AudioSource;
class CanvasGroup;
class Image;
class TextPopEffect;
class UIParticle;

namespace ScreenEffects {

void Deactivate(const auto&... elements) {
    (elements->object().SetActive(false), ...);
}
/// Activates an element, which then grows from nothing on its ElasticScale.
void GrowIn(const Component& element);
/// The same with a kick.
void PopIn(const Component& element);
/// Activates a title and pops its letters in.
void SpellOut(TextPopEffect& title);
/// Sets the scale of something that swells and shrinks for ever.
void Pulse(Transform& element, float variance, float period);

/// Lights an overlay up and lets it fade.
Routine Flash(Handle<CanvasGroup> overlay);
/// Draws a filled image in.
Routine Swipe(Handle<Image> image);
/// Takes a card, ever faster, to its anchor while its CanvasGroup fades.
Routine FlyOff(Handle<CanvasGroup> card, float duration);

/// Squeezes an element for a second amid `chargeParticles`, then lets it spring back in a burst of `dustParticles`.
/// The sounds of the burst are the caller's.
Routine ChargeAndBurst(Handle<Component> element, Handle<UIParticle> chargeParticles, Handle<UIParticle> dustParticles);

Handle<AudioSource> PlaySound(std::string_view clipName, float volume = 1, float pitch = 1);
Handle<AudioSource> PlayChargeSound();
void PlayBurstSounds();
void PlayBackSound();

}  // namespace ScreenEffects
}  // namespace vantrel
