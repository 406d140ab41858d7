/*
 * Exercises the small interface components one at a time on a test canvas: buttons and their
 * styles, springs, letter effects, safe areas, pointer relays and followers. Tests place an
 * element by its rectangle, send touches in screen coordinates, step time and read back
 * transforms, geometry or pixels. The expected positions rest on a screen of 540 by 960 with y
 * pointing up.
 */
#include "engine/gfx/Camera.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "game/widgets/ElasticDisplace.h"
#include "game/widgets/PointerListener.h"
#include "game/widgets/SafeArea.h"
#include "game/widgets/ScreenSpaceUIElementWorldTransformFollower.h"
#include "game/widgets/TextPopEffect.h"
#include "game/widgets/UIButton.h"
#include "support/CanvasTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public CanvasTest {
protected:
    static Handle<UIButtonStyle> Style(std::string_view name, Color top, Color bottom) {
        return Resources::Shared<UIButtonStyle>(name, [&] { return Create<UIButtonStyle>(top, bottom); });
    }

    // The button covers x from 100 to 300 and y from 100 to 200, with its centre at (200, 150).
    // The haptics preference is switched on so that taps are felt and recorded, and the
    // subscriptions are members because the listening goes on after this function returns.
    Handle<UIButton> AddButton() {
        SceneObject& object = Add<ElasticScale>({100, 100, 200, 100})->object();
        UIButtonStyler::AddPlate(object, Style("On", {1, 0, 0}, {0, 1, 0}));
        auto button = object.AddComponent<UIButton>();
        counting = button->onClick.Listen([this] { ++clicks; });
        Preferences::SetInt("ANDROID_HAPTICS", 1);
        feeling = Haptics::OnPlayed().Listen([this](HapticPreset preset) { haptics.push_back(preset); });
        return button;
    }

    int clicks = 0;
    std::vector<HapticPreset> haptics;
    Subscription counting;
    Subscription feeling;
};

TEST_F(Widgets, AButtonShrinksWhileHeldAndClicksWhereverItIsReleased) {
    const auto button = AddButton();
    // One pixel left of the button's edge, so this tap must not count.
    Tap({99, 150});
    Touch(PointerPhase::Down, {200, 150});
    StepSeconds(1);
    EXPECT_NEAR(button->transform().LocalScale().x, 0.8f, 0.005f);
    EXPECT_EQ(clicks, 0);

    // Far outside the button: the press decides which control gets the click, not the place of
    // release.
    Touch(PointerPhase::Up, {500, 900});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(haptics, ElementsAre(HapticPreset::MediumImpact));
    Step(3);
    // The spring overshoots its normal size on the way back before it settles.
    EXPECT_GT(button->transform().LocalScale().x, 1.1f);
    StepSeconds(2);
    EXPECT_NEAR(button->transform().LocalScale().x, 1, 0.001f);
}

TEST_F(Widgets, AButtonThatIsNotInteractableOnlyChangesItsLook) {
    const auto button = AddButton();
    const Handle<SceneObject> usual = &AddElement({})->object();
    const Handle<SceneObject> locked = &AddElement({})->object();
    // The null entry stands for an empty slot in the list, which must be passed over without
    // keeping the next object from being switched.
    button->defaultObjects = {nullptr, usual};
    button->disabledObjects = {locked};
    button->disabledStyle = Style("Off", kBlack, kBlack);
    button->SetInteractable(false);
    EXPECT_FALSE(usual->IsActiveSelf());
    EXPECT_TRUE(locked->IsActiveSelf());
    EXPECT_EQ(button->GetComponent<Image>()->color, kBlack);
    EXPECT_THAT(UIQuery::PressableControls(), IsEmpty());

    Tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(haptics, IsEmpty());
    // Compared exactly, since a locked button must not even begin to shrink.
    EXPECT_EQ(button->transform().LocalScale(), kOne);
}

TEST_F(Widgets, APlateIsRoundedAndTwoTonedWithALipAndAShadow) {
    Spawn<Camera>("Camera")->backgroundColor = kWhite;
    AddButton();
    const Bitmap screen = Graphics::CaptureScreen();
    const auto at = [&](int x, int y) { return screen.GetPixel(x, y); };
    // The samples run down the middle of the plate: red near the top, green further down, a darker
    // green lip at 106 and, at 98, a shadow on the white ground below the edge. The point (102,
    // 197) lies within the rectangle but outside its rounded corner, and 201 is just above the
    // plate, where no shadow falls.
    EXPECT_GT(at(200, 185).r, at(200, 185).g);
    EXPECT_GT(at(200, 120).g, 0.9f);
    EXPECT_THAT(at(200, 106).g, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.85f)));
    EXPECT_THAT(at(200, 98).b, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.9f)));
    EXPECT_EQ(at(102, 197), kWhite);
    EXPECT_EQ(at(200, 201), kWhite);
}

TEST_F(Widgets, AStylerReportsWhatItLacks) {
    const auto styler = Add<UIButtonStyler>({});
    styler->SetStyle(nullptr);
    // The element has no plate to colour, so the style is refused and buttonStyle remains null.
    styler->SetStyle(Style("On", kWhite, kWhite));
    EXPECT_FALSE(styler->buttonStyle);
    EXPECT_THAT(TakeProblems(), ElementsAre("[UIButtonStyler] Missing style on Element",
                                            "[UIButtonStyler] Missing required components on Element"));
}

TEST_F(Widgets, AScaleSpringStepsAtOnceSettlesUnderForceAndStopsAtZero) {
    const auto spring = Add<ElasticScale>({});
    spring->Pop();
    // Read without a step in between: the pop sets the scale at once and does not wait for the
    // next frame.
    EXPECT_FLOAT_EQ(spring->Scale(), 1.28f);

    spring->scaleForce = -100;
    StepSeconds(2);
    // A steady force shifts the resting point instead of the target: -100 holds the scale 0.25
    // below 1.
    EXPECT_NEAR(spring->transform().LocalScale().x, 0.75f, 0.001f);

    spring->scaleForce = 0;
    spring->targetScale = 0;
    StepSeconds(0.2);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // An undamped overshoot past zero would turn the element inside out, so the scale has to
        // stay at exactly zero in every frame.
        ASSERT_EQ(spring->transform().LocalScale(), kZero);
    }
}

TEST_F(Widgets, AShakeSwingsBothWaysAlongXAlone) {
    const auto shake = Add<ElasticDisplace>({0, 0, 10, 10});
    const float y = shake->transform().LocalPosition().y;
    shake->popVel = 400;
    Step();
    shake->Pop();
    std::vector<float> xs;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        xs.push_back(shake->transform().LocalPosition().x);
    }
    // The shake has to cross its resting point and swing to the other side, then come back to
    // where it began.
    EXPECT_GT(std::ranges::max(xs), 5);
    EXPECT_LT(std::ranges::min(xs), -1);
    EXPECT_THAT(shake->transform().LocalPosition(), IsNear(Vec3(0, y, 0), 0.01f));
}

TEST_F(Widgets, LettersPopInOneAfterAnotherAndSpacesTakeNoTurn) {
    const auto text = Add<Text>({0, 0, 300, 100});
    text->text = "A   BC";
    // Taken before the effect is added, as the shape that the letters must return to.
    const UIMesh atRest = text->Geometry();
    const auto pop = text->object().AddComponent<TextPopEffect>();
    const auto widthOf = [&](size_t letter) {
        const std::vector<UIVertex>& vertices = text->Geometry().vertices;
        // Four vertices make a letter, and the first and third are opposite corners. Spaces have
        // no letter of their own here, so A, B and C are 0, 1 and 2.
        return vertices[letter * 4 + 2].position.x - vertices[letter * 4].position.x;
    };
    pop->StartTransition();
    EXPECT_EQ(widthOf(0), 0);

    // Time for B to begin but not C. If the three spaces took turns, B would still have no width.
    Step(1, 0.075);
    EXPECT_GT(widthOf(0), widthOf(1));
    EXPECT_GT(widthOf(1), 0);
    EXPECT_EQ(widthOf(2), 0);

    StepSeconds(4);
    EXPECT_THAT(text->Geometry().vertices.back().position, IsNear(atRest.vertices.back().position, 0.01f));
}

TEST_F(Widgets, ASafeAreaFollowsTheInsetsWhileItsIgnorersCoverTheScreen) {
    canvas->referenceResolution = {270, 480};
    const auto panel = RectTransform::CreateObject("Panel", &canvas->transform());
    panel->Stretch();
    panel->object().AddComponent<SafeArea>();
    const auto cover = RectTransform::CreateObject("Cover", panel);
    cover->Stretch();
    cover->object().AddComponent<SafeAreaIgnorer>();
    // The cover must be fitted even while it is inactive.
    cover->object().SetActive(false);
    Step();
    EXPECT_EQ(panel->AnchorMax(), Vec2(1));

    Screen::SetSafeAreaInsets({.left = 10, .bottom = 20, .top = 60});
    Step();
    // A canvas unit is two pixels, so the panel measures (540 - 10) / 2 = 265 by (960 - 20 - 60) /
    // 2 = 440. The cover keeps the full 270 by 480, and its position is the middle of the screen
    // in pixels.
    EXPECT_THAT(panel->Size(), IsNear(Vec2(265, 440), 0.01f));
    EXPECT_THAT(cover->Size(), IsNear(Vec2(270, 480), 0.01f));
    EXPECT_THAT(cover->Position(), IsNear(Vec3(270, 480, 0), 0.01f));
}

TEST_F(Widgets, AListenerRelaysOnlyWhatItListensTo) {
    const auto listener = Add<Image>({0, 0, 100, 100})->object().AddComponent<PointerListener>();
    listener->listenPointerClick = true;
    // The events are shared by all listeners, which is why the click handler compares the sender.
    // A tap also presses, so a relayed press would fail the test here.
    const Subscription down = PointerListener::onPointerDown.Listen([](auto, auto) { FAIL(); });
    const Subscription click = PointerListener::onPointerClick.Listen(
        [&](const Handle<PointerListener>& sender, const PointerEventData&) { clicks += sender == listener ? 1 : 0; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AFollowerSitsOnItsTargetsScreenPoint) {
    Spawn<Camera>("Camera")->fieldOfView = 90;
    const auto target = SceneObject::Create("Target");
    target->transform().SetPosition({0, 5, 10});
    const auto follower = Add<ScreenSpaceUIElementWorldTransformFollower>({});
    follower->SetWorldTransformToFollow(&target->transform());
    Step();
    // With a 90 degree view, a point 5 up at depth 10 lies halfway from the centre to the top
    // edge: 480 + 0.5 * 480 = 720. The depth is kept as z.
    EXPECT_THAT(follower->transform().Position(), IsNear(Vec3(270, 720, 10), 0.01f));
}

}  // namespace
}  // namespace vantrel
