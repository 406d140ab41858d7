/*
 * Checks two components that feed values to rendering, one through a skybox material and one
 * through the global shader values. Both tests change the inputs, let frames pass and read back
 * what would be drawn with.
 */
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "game/camera/GameCamera.h"
#include "game/effects/GradientArrayController.h"
#include "game/effects/RainbowRoadLevel.h"
#include "game/run/GameManager.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using LevelDressingTest = EngineTest;

TEST_F(LevelDressingTest, TheSkyTurnsOnACopyOfItsMaterialThatGoesWithTheLevel) {
    // The run controller is disabled and serves just as the place where the level finds the
    // camera.
    const auto game = Spawn<GameManager>("Game", [](GameManager& idle) { idle.SetEnabled(false); });
    game->gameCamera = Spawn<GameCamera>("Camera");
    const auto sky = game->gameCamera->object().AddComponent<Skybox>();
    sky->material = Material::Default();
    const auto level = Spawn<RainbowRoadLevel>("Level");
    StepSeconds(2);
    // Two seconds of turning at 10 degrees a second give 20.
    EXPECT_NEAR(sky->material->GetFloat("_Rotation"), 20, 0.2f);
    EXPECT_FALSE(Material::Default()->HasProperty("_Rotation"));
    DestroyImmediate(Handle(&level->object()));
    // The skybox still refers to the copy, so its handle turns false when the level destroys it.
    EXPECT_FALSE(sky->material);
}

TEST_F(LevelDressingTest, AGradientOfTheWrongLengthLeavesTheLastGoodOneInPlace) {
    const auto gradient = Spawn<GradientArrayController>("Gradient");
    // This frame publishes the component's initial gradient, which the rejected one must not
    // overwrite.
    Step();
    // One colour and two distances both miss the expected length of three. The width is no array
    // and still gets through, which shows that the update ran.
    gradient->colors = {kBlack};
    gradient->distances = {1, 2};
    gradient->transitionWidth = 7;
    Step();
    EXPECT_EQ(ShaderGlobals().GetVectorArray("_MainColor1Arr").at(1), Vec4(1, 0, 0, 1));
    EXPECT_THAT(ShaderGlobals().GetFloatArray("_DistArr"), testing::ElementsAre(5, 10, 15));
    EXPECT_EQ(ShaderGlobals().GetFloat("_Transition"), 7);
}

}  // namespace
}  // namespace vantrel
