/*
 * Drives a minimal screen through the show and hide transitions of Viewport. The screen writes
 * each hook into a string, so one comparison checks both which hooks ran and in what order. Most
 * tests clear that string after AddScreen, because a screen already hides itself once on waking.
 */
#include "game/screens/Viewport.h"
#include "support/CanvasTest.h"

namespace vantrel {
namespace {

class Sample : public Viewport {
public:
    std::string hooks;

private:
    void OnStartShow() override { hooks += "show "; }
    void OnEndShow() override { hooks += "shown "; }
    void OnStartHide() override { hooks += "hide "; }
    void OnEndHide() override { hooks += "hidden "; }
};

class ViewportTest : public CanvasTest {
protected:
    Handle<Sample> AddScreen() {
        const auto group = Add<CanvasGroup>({0, 0, 200, 100});
        const auto content = RectTransform::CreateObject("Main", &group->transform());
        // Insets the content by 10 units at top and bottom, so it measures 200 by 80 in the 200 by
        // 100 group.
        content->Stretch({0, 10});
        return group->object().AddComponent<Sample>([&](Sample& screen) { screen.main = content; });
    }
};

TEST_F(ViewportTest, AScreenRegistersAndHidesItselfOnWaking) {
    EXPECT_THROW(Viewport::GetViewport<Sample>(), std::out_of_range);
    const auto first = AddScreen();
    EXPECT_EQ(first->hooks, "hide hidden ");
    EXPECT_FALSE(first->object().IsActiveSelf());
    EXPECT_EQ(first->CanvasGroup()->alpha, 0);
    EXPECT_FALSE(first->CanvasGroup()->blocksRaycasts);

    const auto second = AddScreen();
    // The newer screen takes over the entry for its type. Destroying the older one afterwards
    // still clears that entry.
    EXPECT_EQ(Viewport::GetViewport<Sample>(), second);
    DestroyImmediate(first);
    EXPECT_FALSE(Viewport::FindViewport<Sample>());
}

TEST_F(ViewportTest, ShowingFadesAndGrowsAndCompletesAFrameAfterTheEnd) {
    const auto screen = AddScreen();
    screen->hooks.clear();
    Step(1, 0.125);
    screen->Show(0.5f, [&] { screen->hooks += "done"; });
    // A screen that is already being shown ignores a second Show, along with its duration and
    // callback.
    screen->Show(0, [] { FAIL(); });
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->CanvasGroup()->alpha, 0);
    // The first frame counts at once: 0.125 of 0.5 s is a quarter of the way. The scale runs from
    // 0.75 to 1 and has covered 0.25 squared, or 0.0625, of that.
    EXPECT_FLOAT_EQ(screen->main->LocalScale().x, 1 - 0.25f * (1 - 0.0625f));

    Step(1, 0.125);
    // Alpha stays at 0 for the first quarter and then rises evenly: halfway through it is (0.5 -
    // 0.25) / 0.75.
    EXPECT_FLOAT_EQ(screen->CanvasGroup()->alpha, 1.0f / 3);
    Step(2, 0.125);
    EXPECT_EQ(screen->CanvasGroup()->alpha, 1);
    EXPECT_EQ(screen->hooks, "show ");
    Step(1, 0.125);
    EXPECT_EQ(screen->hooks, "show shown done");
}

TEST_F(ViewportTest, HidingInterruptsAShowAndSlidesOutFromFullyShown) {
    const auto screen = AddScreen();
    screen->hooks.clear();
    screen->transitionType = Viewport::TransitionType::Slide;
    Step(1, 0.125);
    // The hide cancels this show, so its callback and the end hook must not run, even once its
    // full second has passed.
    screen->Show(1, [] { FAIL(); });
    screen->Hide(0.25f);
    // Half of the 0.25 s is over, so the content is half its width of 200 to the left. It started
    // from its resting place, not from where the show had got to.
    EXPECT_EQ(screen->main->OffsetMin(), Vec2(-100, 10));
    EXPECT_EQ(screen->main->Size(), Vec2(200, 80));
    EXPECT_FALSE(screen->CanvasGroup()->interactable);
    StepSeconds(1.5);
    EXPECT_EQ(screen->hooks, "show hide hidden ");
    EXPECT_FALSE(screen->object().IsActiveSelf());
}

TEST_F(ViewportTest, UnusableDurationsAreInstant) {
    const auto screen = AddScreen();
    // No frame is stepped in this loop, so each transition has to finish within its own call.
    for (const float duration : {0.0f, -1.0f, kInfinity, std::nanf("")}) {
        screen->Show(duration);
        EXPECT_EQ(screen->CanvasGroup()->alpha, 1);
        screen->Hide(duration);
        EXPECT_FALSE(screen->object().IsActiveSelf());
    }
}

TEST_F(ViewportTest, AScreenShownAgainByItsHideCallbackStaysShown) {
    const auto screen = AddScreen();
    screen->Show(0);
    // The callback runs as the hide ends. Nothing in that ending may switch the object off after
    // the callback has shown it.
    screen->Hide(0.1f, [&] { screen->Show(0.1f); });
    StepSeconds(0.5);
    EXPECT_TRUE(screen->object().IsActiveSelf());
    EXPECT_EQ(screen->CanvasGroup()->alpha, 1);
}

}  // namespace
}  // namespace vantrel
