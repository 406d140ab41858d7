/*
 * Changes scales, alphas, fills and particle systems for the screens and plays their sounds. The
 * plain functions act at once. The Routine ones are coroutines that spread a change over time, so
 * a screen can either await one or start it and carry on. Sounds go through PlaySound, which gives
 * a null handle when there is no AudioManager, so whoever keeps the handle has to test it.
 */
#include "game/screens/ScreenEffects.h"

#include "common/TimingExtensions.h"
#include "engine/math/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticle.h"
#include "game/app/AudioManager.h"
#include "game/widgets/ElasticScale.h"
#include "game/widgets/TextPopEffect.h"

namespace vantrel::ScreenEffects {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kSwipeSeconds = 0.75f;
constexpr float kChargeSeconds = 1;
constexpr float kChargeForce = -100;

}  // namespace

void GrowIn(const Component& element) {
    element.object().SetActive(true);
    // The element must carry an ElasticScale. UniverseUI adds one to its cards for this.
    element.GetComponent<ElasticScale>()->SetScale(0);
}

void PopIn(const Component& element) {
    GrowIn(element);
    element.GetComponent<ElasticScale>()->Pop();
}

void SpellOut(TextPopEffect& title) {
    title.object().SetActive(true);
    title.StartTransition();
}

void Pulse(Transform& element, float variance, float period) {
    // The scale follows the clock and keeps no state of its own: a variance of 0.1 swings it
    // between 0.9 and 1.1, with the peak a quarter of the way through each period. The period must
    // not be zero.
    element.SetLocalScale(Vec3(1 + variance * std::sin(2 * kPi * Time::Now() / period)));
}

Routine Flash(Handle<CanvasGroup> overlay) {
    co_await Extensions::Animate(kFlashSeconds, [&](float t) { overlay->alpha = 1 - t; });
    // Pins the end value, whatever t the last step was given.
    overlay->alpha = 0;
}

Routine Swipe(Handle<Image> image) {
    co_await Extensions::Animate(kSwipeSeconds, [&](float t) { image->fillAmount = Evaluate(Ease::InOutCubic, t); });
    image->fillAmount = 1;
}

Routine FlyOff(Handle<CanvasGroup> card, float duration) {
    const Handle<RectTransform> rect = RectTransform::Of(card->object());
    // Read once before the animation, so each step interpolates from the same point instead of
    // from where the previous step left the card.
    const Vec2 start = rect->AnchoredPosition();
    co_await Extensions::Animate(duration, [&](float t) {
        const float gone = Evaluate(Ease::InExpo, t);
        card->alpha = 1 - gone;
        rect->SetAnchoredPosition(Lerp(start, Vec2(0), gone));
    });
}

Routine ChargeAndBurst(Handle<Component> element, Handle<UIParticle> chargeParticles,
                       Handle<UIParticle> dustParticles) {
    const Handle<ElasticScale> spring = element->GetComponent<ElasticScale>();
    chargeParticles->object().SetActive(true);
    // The negative force squeezes the spring for the length of the charge. It has to go back to
    // zero before Pop, or it would go on working against the rebound.
    spring->scaleForce = kChargeForce;
    PlayChargeSound();
    co_await WaitSeconds(kChargeSeconds);

    chargeParticles->object().SetActive(false);
    spring->scaleForce = 0;
    spring->Pop();
    dustParticles->Stop();
    dustParticles->Play();
}

Handle<AudioSource> PlaySound(std::string_view clipName, float volume, float pitch) {
    const Handle<AudioManager> audio = AudioManager::Instance();
    return audio ? audio->PlayClip(clipName, {.pitch = pitch, .volume = volume}) : nullptr;
}

Handle<AudioSource> PlayChargeSound() {
    return PlaySound("power up shorter", 0.75f);
}

void PlayBurstSounds() {
    PlaySound("ping", 2);
    PlaySound("firework", 0.75f);
}

void PlayBackSound() {
    PlaySound("select", 1, 0.8f);
}

}  // namespace vantrel::ScreenEffects
