/*
 * Sends touches and hit queries at a canvas and checks which object receives them. Control writes
 * down the calls it gets in order, so one string shows both what came and what did not. Drawing
 * order, groups, nested canvases and transforms decide what a point hits, and the overlay takes
 * its taps before the canvas does.
 */
#include "engine/gfx/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "support/CanvasTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Control : public Component, public PointerHandler {
public:
    void OnPointerEnter(const PointerEventData&) override { heard += "enter "; }
    void OnPointerExit(const PointerEventData&) override { heard += "exit "; }
    void OnPointerDown(const PointerEventData&) override { heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { heard += "up "; }
    void OnPointerClick(const PointerEventData&) override { heard += "click "; }
    // Sums the deltas, so the total is the whole way the finger went, however many events it was
    // split into.
    void OnDrag(const PointerEventData& event) override { dragged += event.delta; }
    // Lets UIQuery::PressableControls list this component's object.
    bool IsPressable() const override { return true; }

    std::string heard;
    Vec2 dragged;
};

class UIPointer : public CanvasTest {
protected:
    Handle<Control> AddControl(const Rect& area, const Handle<Transform>& parent = nullptr) {
        return Add<Image>(area, parent)->object().AddComponent<Control>();
    }
};

TEST_F(UIPointer, ATouchBubblesUpAndStaysWithWhatItPressed) {
    const auto control = AddControl({100, 100, 100, 100});
    Add<Image>({150, 0, 50, 50}, &control->transform());
    const auto other = AddControl({0, 0, 50, 50});

    // The child covers (250, 100) to (300, 150) on screen, outside the control's own area, so this
    // tap can reach the control only through the child.
    Tap({260, 110});
    EXPECT_EQ(std::exchange(control->heard, ""), "enter down up click exit ");

    Touch(PointerPhase::Down, {150, 150});
    Touch(PointerPhase::Move, {-30, 150});
    Touch(PointerPhase::Up, {10, 10});
    // The release happens over the other control, yet the up goes to the pressed one, and there is
    // no click because the finger has left it.
    EXPECT_EQ(control->heard, "enter down exit up ");
    // From 150 to 10 on both axes: the way to the release point counts as dragging too.
    EXPECT_EQ(control->dragged, Vec2(-140, -140));
    EXPECT_EQ(other->heard, "enter exit ");
}

TEST_F(UIPointer, APressedObjectMayVanish) {
    const auto destroyed = AddControl({0, 0, 50, 50});
    Touch(PointerPhase::Down, {10, 10});
    DestroyImmediate(Handle(&destroyed->object()));
    // The pressed object is gone by now; the release must cope with having nobody to tell.
    Touch(PointerPhase::Up, {10, 10});

    const auto hidden = AddControl({0, 0, 50, 50});
    Touch(PointerPhase::Down, {10, 10});
    hidden->object().SetActive(false);
    Touch(PointerPhase::Up, {10, 10});
    // Once hidden, the control hears neither up nor exit.
    EXPECT_EQ(hidden->heard, "enter down ");
}

TEST_F(UIPointer, OrderGroupsAndTransformsDecideWhatIsHit) {
    const auto lower = AddControl({0, 0, 100, 100});
    const auto upper = AddControl({0, 0, 100, 100});
    const auto hit = [] { return UIQuery::HitTest({5, 5}).receiver; };
    EXPECT_EQ(hit(), &upper->object());

    const auto group = upper->object().AddComponent<CanvasGroup>();
    group->interactable = false;
    // A group that is not interactable still stops the touch, so nothing is hit. Without
    // blocksRaycasts the touch passes through to the control behind.
    EXPECT_FALSE(hit());
    group->blocksRaycasts = false;
    EXPECT_EQ(hit(), &lower->object());
    // Switched off, the group has no more effect and upper is hit again, which the next check
    // builds on.
    group->SetEnabled(false);

    const auto nested = lower->object().AddComponent<Canvas>();
    nested->sortingOrder = 1;
    EXPECT_EQ(hit(), &upper->object());
    // The sorting order of a nested canvas has no effect until this is set; then 1 lifts lower
    // above upper.
    nested->overrideSorting = true;
    EXPECT_EQ(hit(), &lower->object());

    lower->transform().SetLocalScale(kZero);
    EXPECT_EQ(hit(), &upper->object());
    upper->transform().SetLocalEulerAngles({0, 0, 45});
    // The point is about 64 from the centre (50, 50) along the diagonal, and the turned square
    // reaches 50 that way. lower still has zero scale and cannot be hit.
    EXPECT_FALSE(hit());
}

TEST_F(UIPointer, ACameraCanvasIsHitWhereItAppears) {
    const auto camera = Spawn<Camera>("Camera");
    camera->transform().SetPositionAndRotation({3, 4, 5}, Euler(20, 70, 0));
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    const auto control = AddControl({100, 200, 20, 20});
    // Lets the canvas take its place before the camera. The skewed pose would expose a hit test
    // that left out the camera's transform; on screen the control still begins at x = 100.
    Step();
    EXPECT_EQ(UIQuery::HitTest({102, 218}).receiver, &control->object());
    EXPECT_FALSE(UIQuery::HitTest({98, 218}).receiver);
}

TEST_F(UIPointer, QueriesListOnlyWhatAPlayerCanPressOrRead) {
    AddControl({0, 0, 100, 100});
    const auto halfCovered = AddControl({100, 0, 100, 100});
    AddControl({600, 0, 100, 100});
    Add<Image>({0, 0, 160, 100});
    const std::vector<PressableControl> controls = UIQuery::PressableControls();
    ASSERT_EQ(controls.size(), 1U);
    // The image covers x from 0 to 160: the first control wholly, the second past its centre at
    // 150, so the point given lies in the free strip, at 170. The third control is beyond the 540
    // pixel wide screen.
    EXPECT_EQ(controls[0].object, &halfCovered->object());
    EXPECT_EQ(controls[0].screenPoint, Vec2(170, 50));

    Add<Text>({0, 200, 100, 50})->text = "<icon=cog>30";
    Add<Text>({0, -200, 100, 50})->text = "off the screen";
    const auto faded = Add<Text>({0, 300, 100, 50});
    faded->text = "faded";
    faded->object().AddComponent<CanvasGroup>()->alpha = 0;
    // The icon adds no text, and the texts below the screen or at alpha 0 are left out.
    EXPECT_THAT(UIQuery::VisibleTexts(), ElementsAre("30"));
}

TEST_F(UIPointer, AnOverlayButtonTakesItsTapFromTheCanvas) {
    struct Panel : Component {
        // The button is asked for anew in each frame, so a Step has to run before the tap for it
        // to be there.
        void OnFrame() override { taps += Overlay::Button({0, 0, 100, 50}, "Send") ? 1 : 0; }
        int taps = 0;
    };
    const auto panel = Spawn<Panel>("Panel");
    const auto control = AddControl({0, 0, 540, 960});
    Step();
    // The button is placed from the top and covers y from 910 to 960 here, so (50, 940) hits it
    // and (50, 20) goes to the control below.
    Tap({50, 940});
    Step();
    EXPECT_EQ(panel->taps, 1);
    EXPECT_THAT(control->heard, IsEmpty());

    Tap({50, 20});
    EXPECT_EQ(panel->taps, 1);
    EXPECT_THAT(control->heard, testing::HasSubstr("click"));
}

}  // namespace
}  // namespace vantrel
