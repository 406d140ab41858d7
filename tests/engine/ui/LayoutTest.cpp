/*
 * Checks the arithmetic of UI layout, mostly against values worked out by hand: anchors and canvas
 * scale, pivots and offsets, layout groups, and rich text. Positions set directly and text layouts
 * can be read back at once, while changes to the canvas or a group are read after a Step.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "support/CanvasTest.h"

namespace vantrel {
namespace {

using testing::FloatNear;

class UILayout : public CanvasTest {};

TEST_F(UILayout, AnchorsFollowTheScaledCanvasThroughAResize) {
    canvas->referenceResolution = {270, 480};
    const auto panel = RectTransform::CreateObject("Panel", &canvas->transform());
    panel->Stretch({10, 20});
    const auto corner = RectTransform::CreateObject("Corner", panel);
    corner->Place({1, 1}, {-5, -5}, {10, 10});
    Step();
    // The 540 by 960 screen is twice the reference, so a unit is 2 pixels. The panel is 270 - 2 *
    // 10 by 480 - 2 * 20 units with its top right at (260, 460); 5 units inside that is (255,
    // 455), or (510, 910) in pixels.
    EXPECT_EQ(panel->Size(), Vec2(250, 440));
    EXPECT_THAT(corner->Position(), IsNear(Vec3(510, 910, 0), 0.01f));

    engine->Resize({800, 480});
    Step();
    // The smaller ratio wins: 800 / 270 is almost 3, 480 / 480 is 1. The corner is now at 800 - 10
    // - 5 = 785 and 480 - 20 - 5 = 455.
    EXPECT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_THAT(corner->Position(), IsNear(Vec3(785, 455, 0), 0.01f));
    EXPECT_THAT(*corner->ScreenPointToLocal({790, 450}), IsNear(Vec2(5, -5), 0.01f));
}

TEST_F(UILayout, PositionsAndOffsetsStayInAgreement) {
    const auto element = AddElement({100, 100, 40, 20});
    element->SetPivot({0, 1});
    element->SetPosition({30, 50, 0});
    EXPECT_EQ(element->AnchoredPosition(), Vec2(30, 50));

    element->SetOffsetMin({10, 10});
    // The area ran from (30, 30) to (70, 50). Moving its lower left to (10, 10) leaves the upper
    // right in place, and the position follows the pivot at the top left.
    EXPECT_EQ(element->OffsetMax(), Vec2(70, 50));
    EXPECT_EQ(element->Position(), Vec3(10, 50, 0));

    const auto holder = AddElement({200, 200, 100, 100});
    // Instantiate keeps the anchored position, here (10, 50) from the holder's corner at (200,
    // 200). SetParent keeps the place on screen and changes the anchored position instead.
    EXPECT_EQ(Instantiate(element, holder)->Position(), Vec3(210, 250, 0));
    element->SetParent(holder);
    EXPECT_EQ(element->AnchoredPosition(), Vec2(-190, -150));
}

TEST_F(UILayout, AGroupLinesUpItsActiveChildren) {
    const auto group = Add<LayoutGroup>({0, 0, 200, 200});
    group->spacing = 10;
    const auto first = AddElement({0, 0, 40, 20}, &group->transform());
    AddElement({0, 0, 99, 99}, &group->transform())->object().SetActive(false);
    const auto last = AddElement({0, 0, 20, 60}, &group->transform());
    Step();
    // The row is 40 + 10 + 20 = 70 wide and centred, from 65 to 135, giving the centres 85 and
    // 125. The inactive child takes neither room nor spacing.
    EXPECT_EQ(first->Position(), Vec3(85, 100, 0));
    EXPECT_EQ(last->Position(), Vec3(125, 100, 0));

    group->direction = LayoutGroup::Direction::TopToBottom;
    Step();
    // The column is 20 + 10 + 60 = 90 high and runs from 145 down to 55.
    EXPECT_EQ(first->Position(), Vec3(100, 135, 0));
    EXPECT_EQ(last->Position(), Vec3(100, 85, 0));
}

TEST_F(UILayout, TagsAreAppliedAndFaultyOnesShownAsTheyStand) {
    const auto text = Add<Text>({0, 0, 500, 100});
    text->sprites = {Resources::Shared<Sprite>("Coin", [] { return Create<Sprite>(); })};
    // Sprites and icons add nothing to the plain text. Index 1 is past the single sprite, and a
    // closing tag with nothing open is faulty too. A byte that is not UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"12<sprite index=0>", "12"},
        {"<icon=cog>a<br>é", "a\né"},
        {"<sprite index=1><icon=nothing>", "<sprite index=1><icon=nothing>"},
        {"1 < 2 </color><color=#12><size=x>", "1 < 2 </color><color=#12><size=x>"},
        {"\xFFz", "\uFFFDz"},
    };
    for (const auto& [source, plain] : cases) {
        text->text = source;
        EXPECT_EQ(text->PlainText(), plain);
    }

    text->text = "<color=#FF0000><size=50%>a</size>b</color> c";
    const std::vector<TextCharacter>& characters = text->Layout().characters;
    ASSERT_EQ(characters.size(), 4U);
    EXPECT_EQ(characters[0].size, 18);
    EXPECT_EQ(characters[1].size, 36);
    EXPECT_EQ(characters[1].color, Color(1, 0, 0));
    EXPECT_FALSE(characters[2].visible);
    EXPECT_FALSE(characters[3].color);
    // The letters a and b take 4 vertices each and the space none, so c starts at 8.
    EXPECT_EQ(characters[3].firstVertex, 8);
}

TEST_F(UILayout, TextIsKernedWrappedAndShrunk) {
    const auto text = Add<Text>({0, 0, 200, 40});
    const auto sizeOf = [&](const char* words) {
        text->text = words;
        return text->Layout().size;
    };
    EXPECT_LT(sizeOf("AV").x, sizeOf("A").x + sizeOf("V").x - 1);

    const char* sentence = "PULL BACK AND LET GO";
    EXPECT_GT(sizeOf(sentence).x, 400);
    text->shrinkToFit = true;
    EXPECT_THAT(sizeOf(sentence).x, FloatNear(200, 0.01f));

    // With wrapping, the height limits the size as well: the text shrinks until two lines fit into
    // 40.
    text->wrap = true;
    EXPECT_LE(sizeOf(sentence).y, 40);
    EXPECT_EQ(text->Layout().lineCount, 2);

    // At full size the sentence needs three lines, and a single word longer than the line sticks
    // out unbroken.
    text->shrinkToFit = false;
    EXPECT_LE(sizeOf(sentence).x, 200);
    EXPECT_EQ(text->Layout().lineCount, 3);
    EXPECT_GT(sizeOf("UNBREAKABLE").x, 200);
    EXPECT_EQ(sizeOf(""), Vec2(0));
}

}  // namespace
}  // namespace vantrel
