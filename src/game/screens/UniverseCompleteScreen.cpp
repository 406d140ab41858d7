/*
 * Plays a timed reveal whenever the screen is shown: the first title at once, the tyre swipe after
 * 0.5 s, the second title at 0.6 s and the button at 2.6 s. The button then hands over to the map.
 */
#include "game/screens/UniverseCompleteScreen.h"

#include "engine/ui/Image.h"
#include "game/app/HapticManager.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/ScreenFlow.h"
#include "game/widgets/TextPopEffect.h"
#include "game/widgets/UIButton.h"

namespace vantrel {

void UniverseCompleteScreen::OnStart() {
    nextButton->onClick.Add(this, &UniverseCompleteScreen::Next);
}

void UniverseCompleteScreen::OnStartShow() {
    StartRoutine(HandleStartShow());
}

void UniverseCompleteScreen::Next() {
    ScreenFlow::ContinueToMap(*this);
}

Routine UniverseCompleteScreen::HandleStartShow() {
    // Hidden first, so a repeated showing starts from nothing and the button cannot be pressed
    // early.
    ScreenEffects::Deactivate(titleTextEffect1, titleTextEffect2, tireSwipeImage, nextButton);
    ScreenEffects::PlaySound("glissando 1");
    HapticManager::Impact(ImpactFeedback::Heavy);
    ScreenEffects::SpellOut(*titleTextEffect1);
    co_await WaitSeconds(0.5f);

    tireSwipeImage->object().SetActive(true);
    // Started, not awaited: the swipe takes 0.75 s and the second title comes in while it is still
    // drawing.
    StartRoutine(ScreenEffects::Swipe(tireSwipeImage));
    co_await WaitSeconds(0.1f);

    ScreenEffects::SpellOut(*titleTextEffect2);
    co_await WaitSeconds(2);
    ScreenEffects::PopIn(*nextButton);
}

}  // namespace vantrel
