/*
 * Checks two overlays that run over time: the loading screen that fades away, and the confetti
 * that is thrown in bursts. Each test adds the screen under test to a fresh object with a canvas
 * group, starts it, and then steps the clock to just before and just after the moment that
 * matters.
 */
#include "game/screens/CoinParticle.h"
#include "game/screens/ConfettiScreen.h"
#include "game/screens/LoadingScreen.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using OverlayScreensTest = EngineTest;

template <class T>
Handle<T> AddOverlay() {
    SceneObject& root = RectTransform::CreateObject("Overlay")->object();
    // Added first, so that the screen finds the group on its object when it starts.
    root.AddComponent<CanvasGroup>();
    return root.AddComponent<T>();
}

TEST_F(OverlayScreensTest, TheLoadingScreenFadesInRealTimeAndThenGoes) {
    // With game time stopped, the fade can finish only on real time.
    Time::SetScale(0);
    const Handle<LoadingScreen> screen = AddOverlay<LoadingScreen>();
    // Gives the current frame a length of 0.125 s. The fade takes its first step within the call,
    // so alpha is at once 1 - 0.125 / 0.5 = 0.75.
    Step(1, 0.125);
    int completions = 0;
    screen->FadeOutAndDestroy(0.5f, [&] { ++completions; });
    EXPECT_FALSE(screen->canvasGroup->blocksRaycasts);
    EXPECT_EQ(screen->canvasGroup->alpha, 0.75f);
    Step(3, 0.125);
    EXPECT_EQ(screen->canvasGroup->alpha, 0);
    // Alpha is already 0, but the callback and the destruction come one frame later.
    EXPECT_EQ(completions, 0);
    Step(1, 0.125);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(screen);
}

TEST_F(OverlayScreensTest, TheLoadingScreenGivesALoadedLevelOnlySoLongToStartUp) {
    const Handle<LoadingScreen> screen = AddOverlay<LoadingScreen>();
    const auto load = std::make_shared<SceneLoad>();
    screen->FadeOutWhenGameplayStartupReady(load, 2, 0);
    // Loading time does not use up the allowance: the two seconds start when isDone is set, so the
    // screen survives 1.9 s more and not 2.1 s.
    StepSeconds(5);
    load->isDone = true;
    StepSeconds(1.9);
    EXPECT_TRUE(screen);
    StepSeconds(0.2);
    EXPECT_FALSE(screen);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre("[LoadingScreen] Timed out waiting for gameplay startup readiness "
                                                     "after 2.0s. Fading loading screen anyway."));
}

TEST_F(OverlayScreensTest, ConfettiFliesInFromBothSidesAndReusesItsPieces) {
    const Handle<ConfettiScreen> screen = AddOverlay<ConfettiScreen>();
    screen->particlePrefab = Resources::Shared<CoinParticle>("Piece", [] {
        return SceneObject::CreateTemplate<RectTransform>("Piece")->AddComponent<CoinParticle>(
            [](CoinParticle& piece) { piece.damping = 3; });
    });
    screen->count = 6;
    const auto flying = [&] { return screen->object().GetComponentsInChildren<CoinParticle>(); };

    screen->Burst();
    StepSeconds(1);
    const std::vector<Handle<CoinParticle>> pieces = flying();
    ASSERT_EQ(pieces.size(), 6);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const RectTransform& rect = *RectTransform::Of(pieces[i]->object());
        // The first half is anchored to the right edge and flies left, to negative x; the other
        // half does the reverse.
        EXPECT_EQ(rect.AnchorMin().x, i < 3 ? 1 : 0);
        EXPECT_EQ(rect.AnchoredPosition().x < 0, i < 3);
        EXPECT_GT(rect.AnchoredPosition().y, 100);
    }

    screen->Burst();
    // A new burst takes the flying pieces away at once, and they reappear after their start
    // delays. Comparing handles then proves that they are the same objects.
    EXPECT_THAT(flying(), testing::IsEmpty());
    StepSeconds(0.2);
    EXPECT_EQ(flying(), pieces);
    // A piece that is destroyed in flight must not upset the rest of the burst.
    DestroyImmediate(Handle(&pieces[0]->object()));
    StepSeconds(screen->duration + screen->maxStartDelay);
    EXPECT_THAT(flying(), testing::IsEmpty());

    screen->count = 4;
    screen->Burst();
    StepSeconds(0.2);
    // Five pieces were left after the loss above, so a burst of four also has to shed the spare
    // one.
    EXPECT_EQ(screen->transform().Children().size(), 4);
}

}  // namespace
}  // namespace vantrel
