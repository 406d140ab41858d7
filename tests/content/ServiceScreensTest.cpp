/*
 * Drives the rating dialog and the rewarded advert as a player would, through pointer input and
 * the controls that a query reports as pressable. The screens are registered in the set-up, before
 * a service is asked to show one.
 */
#include "content/screens/ServiceScreens.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIQuery.h"
#include "game/services/LocalAdverts.h"
#include "game/services/RateDialog.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::Contains;

class ServiceScreensTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screens::RegisterServiceScreens();
    }

    // Press and release are pushed one frame apart, so that the interface sees two separate
    // phases.
    void Tap(Vec2 point) {
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::PushPointer({phase, point});
            Step();
        }
    }
};

TEST_F(ServiceScreensTest, TheRateDialogTakesARatingAndCloses) {
    Services::Rating().ShowDialog();
    Step();
    const Handle<RateDialog> dialog = SceneManager::FindFirst<RateDialog>();
    // Index 3 is the fourth star: it must light up while the fifth stays unlit.
    Tap(dialog->stars[3]->transform().Position());
    EXPECT_EQ(dialog->stars[3]->color, kWhite);
    EXPECT_NE(dialog->stars[4]->color, kWhite);

    const std::vector<PressableControl> controls = UIQuery::PressableControls();
    ASSERT_EQ(controls.size(), 1U);
    EXPECT_EQ(controls[0].object->Name(), "Close");
    Tap(controls[0].screenPoint);
    EXPECT_FALSE(dialog);
}

TEST_F(ServiceScreensTest, TheAdvertCountsDownAndShieldsWhatIsBeneath) {
    Services::Rating().ShowDialog();
    Services::Adverts().LoadRewardedAd("unit");
    Step();
    Services::Adverts().ShowRewardedAd("unit");
    Step(3, 0.5);
    EXPECT_THAT(UIQuery::VisibleTexts(), Contains("2"));
    // After 1.5 s nothing can be pressed, not even the Close button of the dialog underneath.
    EXPECT_THAT(UIQuery::PressableControls(), testing::IsEmpty());

    Step(4, 0.5);
    // At 3.5 s in total a single control is offered; a second one would mean that the dialog shows
    // through.
    EXPECT_EQ(UIQuery::PressableControls().size(), 1U);
}

}  // namespace
}  // namespace vantrel
