#pragma once

#include <cstdint>

#include "game/screens/Viewport.h"

namespace vantrel {

class ElasticScale;
class Image;
class Text;
class UIButton;
class UIParticle;

/// Follows a failed run: shows the reward, offers to double it for an advert, and leads on to the next try.
class MultiplyCoinsScreen : public Viewport {
public:
    Handle<UIButton> nextButton;
    Handle<Text> coinRewardText;
    Handle<Image> starburst;
    float starburstSpinSpeed = 0;  ///< deg/s
    Handle<UIButton> RVButton;     ///< the advert offer
    Handle<RectTransform> RVButtonParent;
    float RVButtonParentScaleVariance = 1;  ///< amplitude of the offer's pulse
    float RVButtonParentScalePeriod = 1;    ///< s
    Handle<ElasticScale> coinsElasticScale;
    Handle<UIParticle> chargeParticles;
    Handle<UIParticle> dustParticles;
    Handle<RectTransform> dialog;

    void TryShowRV();
    /// True shrinks the dialog to its size without the offer; false leaves it as it is.
    void SetDialogShrinked(bool shrinked);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStartShow() override;
    void OnEndHide() override;

    void Next();
    void OnDoublingRewardedAdResult(bool granted);
    Routine HandleShowRV();
    Routine HandleUpdateText(int64_t from, int64_t to, float duration);

    bool isShowingRV = false;  ///< the doubling is playing
};

}  // namespace vantrel
