/*
 * Draws the player's rocket upgrades as a ring of pips and trades a rewarded advert for the next
 * one. BuildRocketRing must run before UpdateRocketDisplay, which relies on its pips and their
 * count. The advert's result arrives later in OnRocketRewardedAdResult, and only a granted one
 * leads to the upgrade.
 */
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/screens/UpgradeScreen.h"
#include "game/services/QuobelKit.h"
#include "game/widgets/ElasticScale.h"

namespace vantrel {
namespace {

// In turns.
constexpr float kRingLength = 0.75f;
constexpr float kPipGap = 0.0125f;

}  // namespace

void UpgradeScreen::BuildRocketRing() {
    rocketUpgradeProgressPipCount = static_cast<int>(GameManager::GetActiveCarPrefab()->rocketSets.size());
    const auto count = static_cast<float>(rocketUpgradeProgressPipCount);
    const auto addSegment = [&](const Handle<Image>& prefab, int index) {
        Handle<Image> segment = Instantiate(prefab, rocketUpgradeProgress);
        // With five rocket sets each segment fills (0.75 - 4 * 0.0125) / 5 = 0.14 of the circle
        // and the next starts 0.1525 further on, a turn of -54.9 degrees, so the last one ends at
        // 0.75. With no sets the loop never gets here, which avoids a division by zero.
        segment->fillAmount = (kRingLength - kPipGap * (count - 1)) / count;
        segment->transform().SetLocalEulerAngles({0, 0, -360 * (segment->fillAmount + kPipGap) * index});
        return segment;
    };
    for (int i = 0; i < rocketUpgradeProgressPipCount; ++i) {
        addSegment(rocketUpgradeProgressBackgroundPipPrefab, i);
        rocketUpgradeProgressPips.push_back(addSegment(rocketUpgradeProgressPipPrefab, i));
    }
}

void UpgradeScreen::UpdateRocketDisplay() {
    const int owned = ApplicationManager::playerData().currentLevelRocketUpgradeCount;
    rocketUpgradeCounter->text = std::to_string(owned);
    for (int i = 0; i < std::ssize(rocketUpgradeProgressPips); ++i) {
        rocketUpgradeProgressPips[i]->object().SetActive(i < owned);
    }
    // Measured against the ring's size, so a car without rocket sets counts as maxed even with 0
    // owned.
    rocketUpgradeMaxxed = owned >= rocketUpgradeProgressPipCount;
    defaultRocketUpgradeButtonContent->SetActive(!rocketUpgradeMaxxed);
    maxRocketUpgradeButtonContent->SetActive(rocketUpgradeMaxxed);
}

void UpgradeScreen::TryRocketUpgrade() {
    rocketUpgradeDialog->Pop();
    if (Quobel::QuobelKit::CanOfferRewardedAd()) {
        Quobel::QuobelKit::Instance()->ShowRewardedAd(this, &UpgradeScreen::OnRocketRewardedAdResult);
    }
}

void UpgradeScreen::OnRocketRewardedAdResult(bool granted) {
    if (granted) GameManager::Instance()->DoRocketUpgrade();
}

}  // namespace vantrel
