/*
 * Imitates an advert network with routines that answer through the events of AdvertService. A load
 * stores its unit in loadedUnit and a show takes it out again, so each successful show needs a
 * load before it. The mode decides which answers come. The routines run on one host object that
 * outlives scene changes, so an advert goes on while a level loads.
 */
#include "game/services/LocalAdverts.h"

#include "engine/core/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vantrel {
namespace {

constexpr float kSecondsBeforeSkipping = 1;

AdImpression PlaceholderImpression(const std::string& unitId) {
    return {.networkName = "Placeholder", .adUnitId = unitId, .adFormat = "REWARDED"};
}

}  // namespace

void AdvertCard::ShowTimeLeft(float seconds, float totalSeconds) const {
    // Rounds up: with 2.4 of 3 seconds left the card says 3 and the ring is 0.8 full.
    countdown->text = std::to_string(CeilToInt(seconds));
    ring->fillAmount = seconds / totalSeconds;
}

void LocalAdverts::Initialize() {
    if (mode != Mode::Silent) Run(ReportInitialized());
}

void LocalAdverts::LoadRewardedAd(const std::string& unitId) {
    Run(Load(unitId));
}

void LocalAdverts::ShowRewardedAd(const std::string& unitId) {
    // Empties the slot whatever unit is asked for, so asking for a different one also uses up the
    // loaded advert.
    const bool wasLoaded = std::exchange(loadedUnit, std::nullopt) == unitId;
    Run(Play(unitId, wasLoaded && mode != Mode::Fail));
}

void LocalAdverts::Run(Routine routine) {
    if (!host) {
        host = SceneObject::Create("_LocalAdverts")->AddComponent<Component>();
        SceneManager::KeepAcrossLoads(host->object());
    }
    host->StartRoutine(std::move(routine));
}

Routine LocalAdverts::ReportInitialized() {
    co_await NextFrame();
    OnInitialized.Raise();
}

// The unit's name is taken by value because the routine goes on after the caller's string may be
// gone.
Routine LocalAdverts::Load(std::string unitId) {
    co_await NextFrame();
    if (mode == Mode::None) {
        OnLoadFailed.Raise(unitId, {"no advert is available"});
    } else {
        loadedUnit = unitId;
        OnLoaded.Raise(unitId, PlaceholderImpression(unitId));
    }
}

Routine LocalAdverts::Play(std::string unitId, bool playable) {
    const AdImpression impression = PlaceholderImpression(unitId);
    const Handle<AdvertCard> cardTemplate = Resources::Load<AdvertCard>(AdvertCard::kResourceName);
    if (!playable || !cardTemplate) {
        co_await NextFrame();
        OnDisplayFailed.Raise(unitId, {"the advert cannot be shown"}, impression);
        co_return;
    }

    const Handle<AdvertCard> card = Instantiate(cardTemplate);
    SceneManager::KeepAcrossLoads(card->object());
    OnDisplayed.Raise(unitId, impression);
    OnRevenuePaid.Raise(unitId, impression);
    co_await CountDown(card);
    // The reward is raised before the advert is hidden, so a listener knows by then whether it was
    // earned. A skipped advert raises only the latter.
    if (mode != Mode::Skip) OnRewardReceived.Raise(unitId, {"reward", 1}, impression);
    Destroy(Handle(&card->object()));
    OnHidden.Raise(unitId, impression);
}

Routine LocalAdverts::CountDown(Handle<AdvertCard> card) const {
    // A skipped video ends after 1 second, though the card still counts down from 3, so it closes
    // with about 2 seconds showing.
    const float watchedSeconds = mode == Mode::Skip ? kSecondsBeforeSkipping : kVideoSeconds;
    for (float elapsed = 0; elapsed < watchedSeconds; elapsed += Time::RealDelta()) {
        card->ShowTimeLeft(kVideoSeconds - elapsed, kVideoSeconds);
        co_await NextFrame();
    }
}

}  // namespace vantrel
