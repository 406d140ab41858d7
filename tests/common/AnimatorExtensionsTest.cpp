/*
 * Checks the animator helpers against a small controller whose clips move one child along y, so
 * the lid's height tells which state is playing and how far it has got. The fixture builds the
 * controller anew for each test. Frames are stepped by hand with a fixed duration, which lets the
 * tests expect exact heights and times.
 */
#include <set>

#include "common/AnimatorExtensions.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Extensions;

// A power of two, so sums of frames are exact; four frames make one pass of a half-second clip.
constexpr double kFrame = 0.125;

/// Slides the child "Lid" up from one height to another in half a second.
Handle<AnimationClip> Slide(std::string name, float from, float to, bool looping = false) {
    Handle<AnimationClip> clip = Create<AnimationClip>();
    clip->SetName(std::move(name));
    clip->length = 0.5f;
    clip->looping = looping;
    clip->tracks.push_back({.path = "Lid"});
    // Curve 1 drives the local y that `HeightAfter` reads, and the track's path must match the
    // child's name.
    clip->tracks[0].curves[1] = Curve::Linear({{0, from}, {0.5f, to}});
    return clip;
}

class AnimatorExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animator = Spawn<Animator>("Chest");
        lid = &SceneObject::Create("Lid", Handle(&animator->object()))->transform();

        // Assets created while the scope lives belong to `assets`, which `TearDown` clears before
        // the engine goes down.
        const OwnershipScope scope(assets);
        const Handle<AnimatorController> controller = Create<AnimatorController>();
        controller->parameters = {{"open"}, {"knock"}, {"locked", AnimatorController::Parameter::Type::Bool}};
        const AnimatorController::Transition open{.target = "Open", .conditions = {{"open"}, {"locked", false}}};
        const AnimatorController::Transition settle{.target = "Held", .exitTime = 1, .seconds = 0.25f};
        // The first state of a layer is the one it starts in. "Open" needs the trigger and an
        // unlocked chest, then hands over to "Held" after one pass with a 0.25 s cross-fade.
        // "Still" has no clip, which the last test relies on.
        controller->layers = {{"Base",
                               {{"Idle", Slide("Bob", 0, 1, true), {open}},
                                {"Open", Slide("Lift", 0, 4), {settle}},
                                {"Held", Slide("Hold", 8, 8)}}},
                              {"Extra", {{"Still"}, {"Sink", Slide("Sink", 0, -2)}}}};
        animator->SetController(controller);
    }

    void TearDown() override {
        assets.Clear();
        EngineTest::TearDown();
    }

    float HeightAfter(int frames) {
        Step(frames, kFrame);
        return lid->LocalPosition().y;
    }

    ObjectOwner assets;
    Handle<Animator> animator;
    Handle<Transform> lid;
};

TEST_F(AnimatorExtensionsTest, StatesLoopWaitForTheirConditionsAndCrossFade) {
    animator->SetBool("locked", true);
    animator->SetTrigger("open");
    // Five frames are 0.625 s, or 1.25 passes; the lock holds the transition back, so the loop has
    // started again and is a quarter of the way up.
    EXPECT_NEAR(HeightAfter(5), 0.25f, 1e-4);
    EXPECT_EQ(animator->NormalizedTime(), 1.25f);

    animator->SetBool("locked", false);
    // One frame takes the transition and two play 0.25 s of the rise from 0 to 4, giving 2.
    EXPECT_NEAR(HeightAfter(3), 2, 1e-4);
    EXPECT_FALSE(animator->GetBool("open"));
    // Two frames finish the rise at 4 and the third is half of the cross-fade towards 8: (4 + 8) /
    // 2 = 6. The state being left still counts as the current one.
    EXPECT_NEAR(HeightAfter(3), 6, 1e-4) << "half way from the end of one clip to the next";
    EXPECT_TRUE(CurrentStateIsState(*animator, "Base.Open"));
    EXPECT_TRUE(IsPlayingAnAnimation(*animator));
    EXPECT_NEAR(HeightAfter(1), 8, 1e-4);
    EXPECT_EQ(GetCurrentAnimationClipName(*animator), "Hold");

    // Starts 0.125 s into the clip; one frame later it is halfway from 0 to -2.
    PlayAnimationFromNormalizedTime(*animator, Animator::StringToHash("Sink"), 0.25f, 1);
    EXPECT_NEAR(HeightAfter(1), -1, 1e-4) << "the later layer holds";
}

TEST_F(AnimatorExtensionsTest, TheWaitEndsWithTheFirstPassUnlessTheStateHandsOver) {
    for (const auto& [state, layer, ends] : {std::tuple{"Idle", 0, true}, {"Sink", 1, true}, {"Open", 0, false}}) {
        const Routine wait =
            animator->StartRoutine(PlayAnimationFromStartAndWaitForCompletionCoroutine(animator, state, layer));
        // Four frames reach the end of the pass exactly, and the wait needs one more to notice.
        // "Open" has moved on to "Held" by then, so its wait keeps running.
        Step(4, kFrame);
        EXPECT_TRUE(wait.IsRunning()) << state;
        Step(ends ? 1 : 20, kFrame);
        EXPECT_EQ(wait.IsRunning(), !ends) << state;
    }
}

TEST_F(AnimatorExtensionsTest, TriggersClipsAndRandomStarts) {
    animator->SetBool("locked", true);
    animator->SetTrigger("open");
    SetTriggerAndResetOthers(*animator, "knock");
    // "locked" is a bool, not a trigger, so the reset must leave it alone.
    for (const auto& [name, value] : {std::pair{"open", false}, {"knock", true}, {"locked", true}})
        EXPECT_EQ(animator->GetBool(name), value) << name;

    EXPECT_EQ(GetAnimationClip(*animator, "Sink")->Name(), "Sink");
    EXPECT_FALSE(GetAnimationClip(*animator, "sink"));

    std::set<int> quarters;
    for (int i = 0; i < 50; ++i) {
        PlayAnimationFromRandomNormalizedTime(*animator, "Idle");
        quarters.insert(FloorToInt(animator->NormalizedTime() * 4));
    }
    // Covers the whole range and also rules out a time of 1 or more, which would add a 4. With
    // even draws, 50 starts miss some quarter about twice in a million runs.
    EXPECT_THAT(quarters, testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(AnimatorExtensionsTest, WhatDoesNotExistThrows) {
    // "Sink" exists only in the second layer, and layer 2 is one past the end.
    EXPECT_THROW(PlayAnimationFromStart(*animator, "Sink"), std::invalid_argument);
    EXPECT_THROW(PlayAnimationFromStart(*animator, "Idle", 2), std::out_of_range);
    EXPECT_THROW(SetTriggerAndResetOthers(*animator, "shut"), std::invalid_argument);
    EXPECT_THROW(GetCurrentAnimationClipName(*animator, 1), DeadHandleError);
    EXPECT_THROW(IsPlayingAnAnimation(*Spawn<Animator>("Empty")), DeadHandleError);
}

}  // namespace
}  // namespace vantrel
