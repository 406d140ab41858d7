/*
 * Turns the car's events into sound. Splashes and impacts play a clip at once, while a scrape only
 * raises a flag, which the next frame takes as its cue to steer the looping source. In water or
 * snow, new crashes and scrapes are ignored.
 */
#include "game/effects/CarAudio.h"

#include "engine/math/Random.h"
#include "engine/math/Smoothing.h"
#include "game/app/AudioManager.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"

namespace vantrel {
namespace {

constexpr float kFullCrashImpulse = 10;  ///< N s
constexpr float kCrashPitchVariance = 0.5f;
constexpr float kShopCrashVolume = 0.25f;
constexpr float kFullScrapeSpeed = 20;     ///< m/s
constexpr float kScrapeSmoothTime = 0.2f;  ///< s

bool IsShopOpen() {
    const Handle<GameManager> game = GameManager::Instance();
    return game && game->gameState() == GameState::Upgrade;
}

}  // namespace

void CarAudio::OnWake() {
    car = object().GetComponentInParent<Car>();
    car->OnHitWater.Add(this, &CarAudio::OnSplash);
    car->OnHitSnow.Add(this, &CarAudio::OnSplash);
    car->OnImpact.Add(this, &CarAudio::OnImpact);
    car->OnScrape.Add(this, &CarAudio::OnScrape);
    scrapeSource->volume = 0;
}

void CarAudio::OnFrame() {
    targetScrapeVolume = 0;
    // Reading the flag also clears it, so the scrape sounds on only while contacts keep being
    // reported; the smoothing below bridges frames without one.
    if (std::exchange(isScraping, false)) {
        const float speed = std::max(Length(car->rb->LinearVelocity()), Length(car->sparkVel));
        const float t = Clamp01(speed / kFullScrapeSpeed);
        targetScrapeVolume = t * maxScrapeVolume;
        // Set only during a scrape, so the pitch holds while the volume fades.
        scrapeSource->pitch = Lerp(minScrapePitch, maxScrapePitch, t);
    }
    scrapeSource->volume =
        SmoothDamp(scrapeSource->volume, targetScrapeVolume, scrapeVolumeVel, kScrapeSmoothTime, Time::Delta());
}

void CarAudio::OnSplash() {
    PlayHere(splashClip, {});
}

void CarAudio::OnImpact(const ContactPoint& contact) {
    // Without clips there is no valid index to draw.
    if (IsSubmerged() || crashClips.empty()) return;
    const auto choice = static_cast<size_t>(Random::Range(0, static_cast<int>(crashClips.size())));
    // An impulse of 5 N s gives 0.5, or 0.125 while the shop is open.
    const float volume = Clamp01(Length(contact.impulse) / kFullCrashImpulse) * (IsShopOpen() ? kShopCrashVolume : 1);
    PlayHere(crashClips[choice], {.pitchVariance = kCrashPitchVariance, .volume = volume});
}

void CarAudio::OnScrape() {
    if (!IsSubmerged()) isScraping = true;
}

bool CarAudio::IsSubmerged() const {
    return car->isInWater || car->isInSnow;
}

void CarAudio::PlayHere(const Handle<AudioClip>& clip, const AudioClipSettings& settings) const {
    if (const Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayClipAtPosition(clip, transform().Position(), settings);
    }
}

}  // namespace vantrel
