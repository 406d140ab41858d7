/*
 * Renders a small scene and checks the cube map that the water reflects. The fixture builds water,
 * a wall and the reflection component but no car, since a test may need to look at the state
 * before there is one. After AddCar, one step places the probe, renders its cube map and hands the
 * texture to the water's material. The tests then read single face pixels or compare texture
 * handles.
 */
#include "engine/gfx/Environment.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/ReflectionProbe.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/car/Car.h"
#include "game/effects/WaterReflection.h"
#include "game/run/GameManager.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

/// A blue water square below a car that stands on its side, with a red wall beside it. The run controller and the car
/// are switched off, so that only the test moves them.
class WaterReflectionTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        AddCamera();
        game = Spawn<GameManager>("Game", [](GameManager& idle) { idle.SetEnabled(false); });
        water = AddQuad(waterLook, {0, -2, 0}, 8);
        // Turns the upright quad flat, so that it lies as a surface 2 m below the origin.
        water->transform().SetRotation(Euler(90, 0, 0));
        AddQuad(Unlit(kRed), {4, 0, 0}, 6)->transform().SetRotation(LookRotation(kRight));
        reflection = Spawn<WaterReflection>("Reflection", [&](WaterReflection& authored) {
            authored.waterPlane = &water->transform();
            authored.cubemapResolution = 16;
        });
    }

    void AddCar() {
        game->car = Spawn<Car>("Car", [](Car& idle) {
            idle.SetEnabled(false);
            idle.upgradeDatas.emplace_back();
            idle.meshCollider = idle.object().AddComponent<MeshCollider>();
            // Kinematic, so gravity leaves the car where the test puts it.
            idle.object().AddComponent<Rigidbody>()->SetKinematic(true);
        });
        // The roll of 90 degrees points the car's up axis along -x. An offset along that axis
        // therefore moves the probe sideways, which tells it apart from an offset along world up.
        game->car->transform().SetPositionAndRotation({1, 0, 0}, Euler(0, 0, 90));
    }

    static Handle<ReflectionProbe> Probe() { return SceneManager::FindFirst<ReflectionProbe>(); }

    /// A sky of one colour.
    static Handle<Material> Sky(const Color& color) {
        auto sky = Create<Material>(Shader::FromText("PlainSky.shader", R"(@shader PlainSky
@color _Color 1 1 1 1
@import "standard/SkyPass.glsl"
uniform vec4 _Color;
void main() { outColor = _Color; })"));
        sky->SetColor("_Color", color);
        return sky;
    }

    // Reads from the renderer's own material instance, not from the shared waterLook.
    Handle<Texture> Cube() const { return water->MaterialInstance()->GetTexture("_ReflectionCube"); }

    /// How many faces of the probe's cube map show red in their middle.
    int RedFaces() const {
        int red = 0;
        for (int face = 0; face < 6; ++face) {
            const Bitmap image = Probe()->CubeTexture()->ReadPixels(face);
            const Color middle = image.GetPixel(image.Width() / 2, image.Height() / 2);
            // Low blue is required as well, so that a white or magenta pixel does not count as the
            // wall.
            red += middle.r > 0.9f && middle.b < 0.1f;
        }
        return red;
    }

    Handle<GameManager> game;
    Handle<Material> waterLook = Unlit(kBlue);
    Handle<MeshRenderer> water;
    Handle<WaterReflection> reflection;
};

TEST_F(WaterReflectionTest, TheWaterReflectsWhatIsAroundTheCarOnItsOwnMaterial) {
    Step();
    ASSERT_TRUE(Probe());
    EXPECT_FALSE(Probe()->CubeTexture()) << "nothing is rendered before there is a car";

    AddCar();
    Step();
    // From x = 1, half a metre along -x gives 0.5; with world up it would have been (1, 0.5, 0).
    EXPECT_THAT(Probe()->transform().Position(), IsNear(Vec3(0.5f, 0, 0), 0.001f)) << "half a metre up the car";
    ASSERT_TRUE(Cube());
    EXPECT_EQ(Cube(), Handle<Texture>(Probe()->CubeTexture()));
    EXPECT_NE(water->SharedMaterial(), waterLook);
    // The shared material must stay without the texture, or other water using it would show this
    // reflection too.
    EXPECT_FALSE(waterLook->GetTexture("_ReflectionCube"));
    // The wall stands at x = 4 and reaches 3 m to each side, so of the six view axes just +x meets
    // it.
    EXPECT_EQ(RedFaces(), 1);
}

TEST_F(WaterReflectionTest, ALostProbeComesBackAndSwitchingOffTakesTheReflectionAway) {
    AddCar();
    Step();
    // The next step must build a new probe and also give the water the new cube map, as the old
    // texture belonged to the lost probe.
    DestroyImmediate(Handle(&Probe()->object()));
    Step();
    ASSERT_TRUE(Probe());
    EXPECT_EQ(Cube(), Handle<Texture>(Probe()->CubeTexture()));

    // No step follows: disabling has to remove the probe and clear the texture by itself.
    reflection->SetEnabled(false);
    EXPECT_FALSE(Probe());
    EXPECT_FALSE(Cube());
}

TEST_F(WaterReflectionTest, TheProbeSeesTheCamerasOwnSkyAndTheSceneKeepsItsSky) {
    const auto environment = Spawn<Environment>("Environment");
    // Sets the scene's sky and keeps a handle to it for the comparison after the capture.
    const Handle<Material> sceneSky = environment->skybox = Sky(kBlack);
    Camera::Main()->object().AddComponent<Skybox>()->material = Sky(kGreen);
    Camera::Main()->clearFlags = CameraClearFlags::Skybox;
    AddCar();
    Step();
    EXPECT_EQ(environment->skybox, sceneSky);
    const Bitmap away = Probe()->CubeTexture()->ReadPixels(1);  // towards -x, away from the red wall
    // The scene's sky is black and the camera's is green, so green in this direction can come from
    // the camera's sky alone.
    EXPECT_GT(away.GetPixel(away.Width() / 2, away.Height() / 2).g, 0.1f);
}

}  // namespace
}  // namespace vantrel
