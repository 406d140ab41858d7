#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

class ElasticScale;
class Image;
class Text;
class TextPopEffect;
class UIButton;
class UIParticle;

/// Celebrates a finished level, and shows the income multiplier doubling for the next one.
class LevelCompleteScreen : public Viewport {
public:
    Handle<TextPopEffect> titleTextEffect;
    Handle<Image> tireSwipeImage;  ///< filled
    Handle<Image> incomeImage;
    Handle<Text> rewardText;        ///< its object carries an ElasticScale
    Handle<Text> doubleIncomeText;  ///< likewise
    Handle<Text> incomeMultText;
    Handle<ElasticScale> incomeElasticScale;  ///< the income card's
    Handle<UIParticle> chargeParticles;
    Handle<UIParticle> dustParticles;
    Handle<UIButton> nextButton;
    Handle<vantrel::CanvasGroup> flashGroup;

    /// Opens the universe map, which leads on to the next level.
    void Next();

private:
    void OnStart() override;
    void OnStartShow() override;

    Routine HandleStartShow();
    Routine RevealDoubledIncome();
    void ShowIncome(int tiersAhead);
};

}  // namespace vantrel
