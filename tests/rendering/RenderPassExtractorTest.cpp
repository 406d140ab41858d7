/*
 * Runs the pass extractor on a camera and reads its result in two places: grey values from the
 * recorder texture and colours from the screen. Record sets the mode, announces the edit and steps
 * once before it reads a row; InkedColumns reduces such a row to its dark pixels. The expected
 * columns follow from where the square begins, ends and changes colour.
 */
#include "rendering/capture/RenderPassExtractor.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

using PassMode = RenderPassExtractor::PassMode;

/// A square, red on the left and green on the right, a quarter of the way to the far plane. It fills the pixels from 16
/// to 47.
class RenderPassExtractorTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        const Handle<Camera> camera = AddCamera();
        camera->farClipPlane = 40;
        AddQuad(Unlit(kRed), kLeft)->transform().SetLocalScale({2, 4, 1});
        AddQuad(Unlit(kGreen), kRight)->transform().SetLocalScale({2, 4, 1});
        extractor = camera->object().AddComponent<RenderPassExtractor>();
        extractor->recorderOutputTexture = Create<RenderTexture>(RenderTextureDesc{kSide, kSide});
    }

    /// The recorded grey values along the middle row.
    std::vector<float> Record(PassMode mode) {
        extractor->passMode = mode;
        extractor->NotifyEdited();
        Step();
        const Bitmap pass = extractor->recorderOutputTexture->ReadPixels();
        std::vector<float> row;
        row.reserve(kSide);
        for (int x = 0; x < kSide; ++x) row.push_back(pass.GetPixel(x, kSide / 2).g);
        return row;
    }

    std::vector<int> InkedColumns(PassMode mode) {
        std::vector<int> columns;
        for (int x = 0; const float grey : Record(mode)) {
            if (grey < 0.5f) columns.push_back(x);
            ++x;
        }
        return columns;
    }

    Handle<RenderPassExtractor> extractor;
};

TEST_F(RenderPassExtractorTest, ThePassGoesToTheRecorderAndOnRequestToTheScreen) {
    const std::vector<float> depth = Record(PassMode::InvertedDepth);
    EXPECT_EQ(depth[4], 0);
    // The grey is not linear in distance: a quarter of the way to the far plane gives 0.5, where a
    // linear scale would give 0.75.
    EXPECT_NEAR(depth[24], 0.5f, 0.01f);
    EXPECT_THAT(ColorAt(kLeft), IsColor(kRed));
    extractor->previewInGameView = true;
    EXPECT_THAT(ColorAt(kLeft), IsColor(Color(0.5f, 0.5f, 0.5f)));
}

TEST_F(RenderPassExtractorTest, OutlinesFollowSilhouettesAndCompositeOnesColoursToo) {
    // A line covers one pixel on either side of an edge: 15 and 16 at the left border, 47 and 48
    // at the right. The composite mode adds 31 and 32, where red meets green.
    EXPECT_THAT(InkedColumns(PassMode::GeometryOutline), testing::ElementsAre(15, 16, 47, 48));
    EXPECT_THAT(InkedColumns(PassMode::CompositeOutline), testing::ElementsAre(15, 16, 31, 32, 47, 48));
    extractor->shadowSensitivity = 0;
    // Two pixels a side widen 15 and 16 to 14 through 17; with no sensitivity the colour edge
    // gives no line.
    extractor->lineThickness = 2;
    EXPECT_THAT(InkedColumns(PassMode::CompositeOutline), testing::ElementsAre(14, 15, 16, 17, 46, 47, 48, 49));
}

TEST_F(RenderPassExtractorTest, WithoutAShaderTheImagePassesThrough) {
    // The mode changes while the component is off, so that enabling it sets it up for the new
    // mode.
    extractor->SetEnabled(false);
    extractor->passMode = static_cast<PassMode>(7);
    extractor->previewInGameView = true;
    extractor->SetEnabled(true);
    EXPECT_THAT(ColorAt(kLeft), IsColor(kRed));
    EXPECT_THAT(TakeProblems(), testing::Contains("Could not find shader: . Make sure the file exists."));
}

}  // namespace
}  // namespace vantrel
