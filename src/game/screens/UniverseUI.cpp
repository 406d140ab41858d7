/*
 * Builds a universe's column of cards and the progress bar beside it, then animates both. Cards
 * and bar share dialogSpacing, which is what makes the fill line up with the card centres.
 * InitProgressBar must come before FillBar, since FillAtCard divides by the bar height set there.
 */
#include "game/screens/UniverseUI.h"

#include "common/TimingExtensions.h"
#include "engine/math/Easing.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/UniverseDialog.h"
#include "game/widgets/ElasticScale.h"

namespace vantrel {

void UniverseUI::InitDialogs(const UniverseData& universeData, int levelIndex) {
    // The list is emptied before the rebuild, so the new cards take indices from 0 again.
    for (const Handle<UniverseDialog>& dialog : std::exchange(dialogs, {})) {
        if (dialog) Destroy(Handle(&dialog->object()));
    }
    const int count = static_cast<int>(universeData.levelDatas.size());
    for (int i = 0; i < count; ++i) {
        const Handle<UniverseDialog> dialog = dialogs.emplace_back(Instantiate(dialogPrefab, dialogsParent));
        dialog->Initialize(universeData.levelDatas[i], levelIndex >= i);
        dialog->object().AddComponent<ElasticScale>();
        // Centres the column on its parent: at a spacing of 80, three cards sit at -80, 0 and 80,
        // and four at -120, -40, 40 and 120.
        RectTransform::Of(dialog->object())->SetAnchoredPosition({0, dialogSpacing * (i - (count - 1) / 2.0f)});
    }
}

void UniverseUI::InitProgressBar(int universeIndex, int count, int levelIndex) {
    // Five cards with the default spacing and padding give 2 * 60 + 80 * 4 = 440. The size has to
    // be set before the fill is worked out from it.
    progressBar->SetSizeDelta({progressBar->SizeDelta().x, 2 * progressBarPadding + dialogSpacing * (count - 1)});
    progressBarFillImage->fillAmount = Clamp01(FillAtCard(levelIndex));

    // Widened before adding, so the largest int index cannot overflow.
    const int64_t number = int64_t{universeIndex} + 1;
    progressFromNumberText->text = std::to_string(number);
    progressToNumberText->text = std::to_string(number + 1);
    headerText->text = fmt::format("UNIVERSE {}", number);
}

float UniverseUI::FillAtCard(int levelIndex) const {
    // On a bar of 440, card 0 lies at 60 / 440, about 0.14. Index -1 gives a negative value and
    // the index past the last card one above 1, so callers clamp.
    return (progressBarPadding + dialogSpacing * levelIndex) / progressBar->SizeDelta().y;
}

void UniverseUI::ShowDialogs(float delay) {
    StartRoutine(HandleShowDialogs(delay));
}

void UniverseUI::FillBar(int levelIndex, float duration) {
    StartRoutine(HandleFillBar(levelIndex, duration));
}

Routine UniverseUI::HandleShowDialogs(float delay) {
    // A copy, because InitDialogs may replace the list during the waits; cards destroyed meanwhile
    // are skipped below.
    const std::vector<Handle<UniverseDialog>> cards = dialogs;
    for (const Handle<UniverseDialog>& card : cards) card->object().SetActive(false);
    for (const Handle<UniverseDialog>& card : cards) {
        co_await WaitSeconds(delay);
        if (card) ScreenEffects::GrowIn(*card);
    }
}

Routine UniverseUI::HandleFillBar(int levelIndex, float duration) {
    const float start = progressBarFillImage->fillAmount;
    const float end = FillAtCard(levelIndex + 1);
    co_await Extensions::Animate(duration, [&](float t) {
        progressBarFillImage->fillAmount = Clamp01(Lerp(start, end, Evaluate(Ease::InOutCubic, t)));
    });
}

}  // namespace vantrel
