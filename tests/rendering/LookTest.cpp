/*
 * Renders small scenes and reads pixels back to check bloom, sky-coloured fog and the copying of
 * material properties. Most checks change one setting and compare the new picture with the old one
 * or with a known colour.
 */
#include "engine/gfx/Environment.h"
#include "rendering/look/CameraBloom.h"
#include "rendering/look/CopyMaterialProperties.h"
#include "rendering/look/CustomSkyboxFogParams.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

using LookTest = GraphicsTest;

TEST_F(LookTest, BloomSpreadsOnlyWhatIsBrighterThanTheThreshold) {
    const auto bloom = AddCamera()->object().AddComponent<CameraBloom>();
    AddQuad(Unlit({4, 0, 0}), {-2, 0, 0}, 1);
    AddQuad(Unlit(kWhite), {2.5f, 0, 0}, 1);
    // Both points lie half a unit outside the red square, so what they show is glow alone. White,
    // at 1, is not above the threshold, and the ground beside it stays black.
    for (const Vec3& beside : {Vec3(-2, 1, 0), Vec3(-3, 0, 0)}) {
        EXPECT_GT(ColorAt(beside).r, 0.1f);
        EXPECT_EQ(ColorAt(beside).g, 0);
    }
    EXPECT_THAT(ColorAt({2.5f, 1, 0}), IsColor(kBlack, 0));

    bloom->downsample = 20;
    EXPECT_THAT(ColorAt({2.5f, 0, 0}), IsColor(kWhite)) << "an image halved to nothing does no harm";
    bloom->downsample = 2;
    bloom->intensity = 0;
    EXPECT_THAT(ColorAt({-2, 1, 0}), IsColor(kBlack, 0));
    // Without glow the square itself still shows, its 4 cut off at full red.
    EXPECT_THAT(ColorAt({-2, 0, 0}), IsColor(kRed));
}

TEST_F(LookTest, BloomSmoothsEdgesAsTheCameraWouldWithoutIt) {
    const Handle<Camera> camera = AddCamera();
    // Turned by 15 degrees, so that the edges run across the pixel rows and show steps.
    AddQuad(Unlit(kWhite), kZero, 5)->transform().SetEulerAngles({0, 0, 15});
    const Bitmap jagged = Screenshot();
    camera->antiAliasing = true;
    const Bitmap smoothed = Screenshot();
    camera->object().AddComponent<CameraBloom>();
    EXPECT_TRUE(Screenshot() == smoothed);
    camera->antiAliasing = false;
    EXPECT_TRUE(Screenshot() == jagged);
}

TEST_F(LookTest, FogRisesOverItsRampAndEndsInExactlyTheSky) {
    AddCamera()->orthographic = false;
    const auto sky = Spawn<Environment>("Environment")->skybox = Create<Material>("Standard/Sky");
    // The sun's glow would add a bright spot to the gradient that the fogged wall is compared
    // with.
    sky->SetFloat("_SunGlow", 0);
    const auto fog = Spawn<CustomSkyboxFogParams>("Fog", [](CustomSkyboxFogParams& params) {
        params.skyTopColor = kBlue;
        params.skyHorizonColor = kGreen;
    });
    const Bitmap emptySky = Screenshot();
    EXPECT_GT(emptySky.GetPixel(32, 63).b, 0.8f);

    const auto wall = AddQuad(Unlit(kRed), {0, 0, 9}, 200);
    EXPECT_THAT(ColorAt(kZero), IsColor(kRed));
    // Halfway between the clear wall at 9 and the fully fogged one at 26, so red and the green of
    // the horizon mix in equal parts.
    wall->transform().SetPosition({0, 0, 17.5f});
    EXPECT_THAT(ColorAt(kZero), IsColor({0.5f, 0.5f, 0}));
    wall->transform().SetPosition({0, 0, 26});
    const Bitmap fogged = Screenshot();
    // Compared along the diagonal, since the fog must take on the sky's colour at each height and
    // not a single colour.
    for (int i = 0; i < kSide; i += 9) EXPECT_THAT(fogged.GetPixel(i, i), IsColor(emptySky.GetPixel(i, i), 0.005f));

    fog->fogDistance = 100;
    // The field was set directly, so the component has to be told before the shader values are
    // read. The second value is the reciprocal of the ramp's length, here 35.
    fog->NotifyEdited();
    EXPECT_EQ(ShaderGlobals().GetFloat("_FogStart"), 0);
    EXPECT_FLOAT_EQ(ShaderGlobals().GetFloat("_FogRcpRange"), 1.0f / 35);
}

TEST_F(LookTest, ListedPropertiesAreCopiedIntoTheDestinationsOwnInstance) {
    const auto source = Create<Material>("Standard/Lit");
    source->SetColor("_RoadColor1", kGreen);
    source->SetFloat("_Glossiness", 0.7f);
    source->SetFloat("_Glow", 2);
    source->SetTexture("_MainTex", Texture2D::Grey());
    source->SetTextureOffset("_MainTex", {3, 4});
    const auto destination = AddQuad(Material::Default());
    const auto copier = destination->object().AddComponent<CopyMaterialProperties>();
    // Called without a source, this must log one problem and leave the destination alone.
    copier->CopyProperties();
    EXPECT_THAT(TakeProblems(), testing::ElementsAre("Source Renderer missing"));

    copier->sourceRenderer = AddQuad(source);
    copier->texturesToCopy.emplace_back("_MainTex");
    // No second call is made by hand: the step alone has to bring the copy about.
    Step();
    const Material& result = *destination->SharedMaterial();
    EXPECT_EQ(result.GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(result.GetTexture("_MainTex"), Texture2D::Grey());
    EXPECT_EQ(result.GetTextureOffset("_MainTex"), Vec2(3, 4));
    // The glow is not on the list, so the source's 2 stays behind. The road colour is not a
    // property of the destination's material and must not be added to it.
    EXPECT_EQ(result.GetFloat("_Glow"), 0);
    EXPECT_FALSE(result.HasProperty("_RoadColor1"));
    // The destination started out with the shared default material, which must not be written to.
    EXPECT_EQ(Material::Default()->GetFloat("_Glossiness"), 0);
}

}  // namespace
}  // namespace vantrel
