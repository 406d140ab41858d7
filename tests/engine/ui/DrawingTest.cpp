/*
 * Draws UI elements and reads pixels back from the captured screen, with y counted from the
 * bottom. Many sample points sit a few pixels either side of an edge, so a small shift changes a
 * colour. The fixture adds a camera that leaves uncovered pixels black, and a sprite whose
 * coloured parts give away a flipped image. CaptureScreen draws the state as it stands, so the
 * tests that use it need no Step before it.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "support/CanvasTest.h"

namespace vantrel {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Compares red, green and blue and leaves out alpha. The tolerance of 0.05 absorbs rounding in the
// 8-bit pixels.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << testing::PrintToString(arg.Rgb());
    return Distance(arg.Rgb(), expected.Rgb()) < 0.05f;
}

class UIDrawing : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        camera = Spawn<Camera>("Camera");
        camera->backgroundColor = kBlack;
    }

    /// Red at the bottom left, green at the bottom right, blue along the top.
    static Handle<Sprite> Quadrants() {
        return Resources::Shared<Sprite>("Quadrants", [] {
            Bitmap pixels(2, 2, TextureFormat::RGBA8, kBlue);
            pixels.SetPixel(0, 0, kRed);
            pixels.SetPixel(1, 0, kGreen);
            const auto texture = Create<Texture2D>(pixels);
            // Point filtering keeps the pixels hard-edged when they are stretched; smoothing would
            // mix colours near the middle, where the tests sample.
            texture->filterMode = FilterMode::Point;
            return Create<Sprite>(texture);
        });
    }

    Handle<Camera> camera;
};

TEST_F(UIDrawing, ImagesAreUprightSlicedFittedAndFaded) {
    Add<Image>({0, 0, 100, 100})->sprite = Quadrants();

    const auto fitted = Add<Image>({0, 200, 300, 100});
    fitted->sprite = Quadrants();
    // A square sprite in a 300 by 100 area becomes 100 by 100 and is centred, so it runs from x =
    // 100 to 200. The samples at 98 and 102 lie on either side of that edge.
    fitted->preserveAspect = true;

    const auto sliced = Add<Image>({0, 400, 300, 100});
    sliced->sprite = Quadrants();
    // The left border is 1 texture pixel, drawn 20 wide by borderScale. Red therefore ends at x =
    // 20 and green fills the rest, while plain stretching would change colour at 150.
    sliced->sprite->border = {1, 0, 0, 0};
    sliced->type = ImageType::Sliced;
    sliced->borderScale = 20;

    const auto group = Add<CanvasGroup>({0, 600, 100, 100});
    group->alpha = 0.5f;
    // The alphas of group and image multiply: 0.5 * 0.5 = 0.25 red over black.
    Add<Image>({0, 0, 100, 100}, &group->transform())->color = kRed.WithAlpha(0.5f);

    const Bitmap screen = Graphics::CaptureScreen();
    EXPECT_THAT(screen.GetPixel(25, 25), LooksLike(kRed));
    EXPECT_THAT(screen.GetPixel(75, 25), LooksLike(kGreen));
    EXPECT_THAT(screen.GetPixel(25, 75), LooksLike(kBlue));
    EXPECT_THAT(screen.GetPixel(98, 225), LooksLike(kBlack));
    EXPECT_THAT(screen.GetPixel(102, 225), LooksLike(kRed));
    EXPECT_THAT(screen.GetPixel(18, 425), LooksLike(kRed));
    EXPECT_THAT(screen.GetPixel(22, 425), LooksLike(kGreen));
    EXPECT_THAT(screen.GetPixel(50, 650), LooksLike(Color(0.25f, 0, 0)));
}

TEST_F(UIDrawing, FillsCoverTheirShare) {
    const auto image = Add<Image>({0, 0, 100, 100});
    image->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        float amount;
        float startAngle;
        std::string lit;  ///< the corners, clockwise from the top right
    };
    // A radial fill starts at the top for angle 0 and at the bottom for 180. Three quarters
    // clockwise from the bottom light the bottom left, top left and top right, which reads "#.##".
    // Amounts beyond 0 to 1 act as the nearer end: 7 fills the image and -1 empties it.
    const Case cases[] = {
        {FillMethod::LeftToRight, 0.5f, 0, "..##"},       {FillMethod::RightToLeft, 0.5f, 0, "##.."},
        {FillMethod::BottomToTop, 0.5f, 0, ".##."},       {FillMethod::TopToBottom, 0.5f, 0, "#..#"},
        {FillMethod::Clockwise, 0.25f, 0, "#..."},        {FillMethod::Clockwise, 0.75f, 180, "#.##"},
        {FillMethod::CounterClockwise, 0.25f, 0, "...#"}, {FillMethod::Clockwise, 7, 45, "####"},
        {FillMethod::Clockwise, -1, 0, "...."},
    };
    for (const Case& test : cases) {
        image->fillMethod = test.method;
        image->fillAmount = test.amount;
        image->fillStartAngle = test.startAngle;
        const Bitmap screen = Graphics::CaptureScreen();
        std::string lit;
        for (const Vec2i& corner : {Vec2i(97, 95), Vec2i(97, 4), Vec2i(2, 4), Vec2i(2, 95)}) {
            lit += screen.GetPixel(corner.x, corner.y).r > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(lit, test.lit);
    }
}

TEST_F(UIDrawing, ALetterIsUprightAndSharpOverItsOutlineAndShadow) {
    const auto text = Add<Text>({100, 100, 400, 400});
    text->text = "L";
    text->fontSize = 400;
    text->alignment = TextAlignment::BottomLeft;
    text->outlineWidth = 0.05f;
    text->outlineColor = kRed;
    text->shadowOffset = {0, -0.1f};
    text->shadowColor = kBlue;

    // The baseline is at 100 and the capital 264 tall; the outline adds 20 all round, the shadow 40 below.
    const Bitmap screen = Graphics::CaptureScreen();
    // The shadow is cast by the outlined letter: the outline's foot is at 100 - 20 = 80, the
    // shadow's at 80 - 40 = 40. At the top the letter ends at 364 and the outline at 384. Each of
    // these edges has a sample on either side.
    const std::pair<int, Color> stem[] = {{38, kBlack},  {42, kBlue},   {78, kBlue}, {82, kRed},  {98, kRed},
                                          {101, kWhite}, {362, kWhite}, {365, kRed}, {382, kRed}, {386, kBlack}};
    for (const auto& [y, color] : stem) EXPECT_THAT(screen.GetPixel(160, y), LooksLike(color)) << "at " << y;
    // The foot of the L reaches right at the bottom and leaves the space above it free, so an
    // upside-down letter fails here.
    EXPECT_THAT(screen.GetPixel(270, 120), LooksLike(kWhite));
    EXPECT_THAT(screen.GetPixel(270, 340), LooksLike(kBlack));
}

TEST_F(UIDrawing, AnInlineSpriteKeepsItsOwnColours) {
    const auto text = Add<Text>({0, 0, 200, 200});
    text->sprites = {Quadrants()};
    text->text = "<sprite index=0>";
    text->color = kRed;
    // Tinted by the red text colour, the green would come out black. The point lies right of and
    // below the sprite's centre, in its green quarter.
    EXPECT_THAT(Graphics::CaptureScreen().GetPixel(108, 92), LooksLike(kGreen));
}

TEST_F(UIDrawing, NeighboursThatLookAlikeShareADraw) {
    Step();
    // What the empty canvas already costs is taken off, leaving one draw for the 20 images and one
    // for the 20 texts.
    const int baseline = Graphics::Stats().drawCalls;
    for (int i = 0; i < 20; ++i) Add<Image>({0, 0, 10, 10})->sprite = Quadrants();
    for (int i = 0; i < 20; ++i) Add<Text>({0, 0, 10, 10})->text = "x";
    Step();
    EXPECT_EQ(Graphics::Stats().drawCalls - baseline, 2);
}

TEST_F(UIDrawing, ParticlesTakeTheirPlaceInTheOrderAndTheOverlayCoversAll) {
    const auto effect = Add<UIParticle>({100, 900, 0, 0});
    effect->scale = 10;
    const auto system = effect->object().AddComponent<ParticleSystem>();
    system->startSize = 8;
    system->startColor = kGreen;
    // At scale 10 the particle sits 20 to the right of x = 100 and is 80 wide, so it spans 80 to
    // 160.
    system->Emit(1, {.position = Vec3(2, 0, 0)});
    // Added after the effect, so it covers the particle from x = 120 on.
    Add<Image>({120, 800, 100, 160})->color = kRed;
    // The overlay counts y from the top: a height of 50 covers 910 to 960 from the bottom and
    // leaves (130, 900) to the image.
    Overlay::Box({0, 0, 540, 50}, kBlue);

    const Bitmap screen = Graphics::CaptureScreen();
    EXPECT_THAT(screen.GetPixel(78, 900), LooksLike(kBlack));
    EXPECT_THAT(screen.GetPixel(82, 900), LooksLike(kGreen));
    EXPECT_THAT(screen.GetPixel(130, 900), LooksLike(kRed));
    EXPECT_THAT(screen.GetPixel(130, 920), LooksLike(kBlue));
}

TEST_F(UIDrawing, AWorldCanvasIsSeenThroughTheCamera) {
    const auto sign = RectTransform::CreateObject("Sign");
    sign->Place(Vec2(0), Vec2(0), {2, 2});
    sign->SetPosition({0, 0, 10});
    sign->object().AddComponent<Canvas>([](Canvas& board) { board.renderMode = RenderMode::WorldSpace; });
    sign->object().AddComponent<Image>()->sprite = Quadrants();
    Bitmap screen = Graphics::CaptureScreen();
    EXPECT_THAT(screen.GetPixel(230, 440), LooksLike(kRed));
    EXPECT_THAT(screen.GetPixel(170, 440), LooksLike(kBlack));

    // At half the distance the sign looks twice as wide. Its left edge was less than 100 pixels
    // from the centre column 270 and moves out beyond that, so the black pixel at 170 turns red.
    camera->transform().SetPosition({0, 0, 5});
    screen = Graphics::CaptureScreen();
    EXPECT_THAT(screen.GetPixel(170, 440), LooksLike(kRed));
}

}  // namespace
}  // namespace vantrel
