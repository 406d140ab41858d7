/*
 * Draws red particles on black, captures the screen and compares the bounding box of the red
 * pixels with where the geometry should land. SetUp builds the camera, the system and its
 * renderer; a test then picks a mode, emits and calls Covered(). The camera looks along +x in a
 * left-handed space, so on screen world +z points left and +y points up.
 */
#include "engine/animation/ParticleRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

/// A camera that looks along +x at the origin from 5 m and sees 10 m by 10 m there, at 10 pixels a metre.
class ParticleRendererTest : public GraphicsTest {
protected:
    ParticleRendererTest() { options.screenSize = {100, 100}; }

    void SetUp() override {
        GraphicsTest::SetUp();
        const Handle<Camera> camera = Spawn<Camera>("camera");
        // Half the view is 5 m * tan(45°) = 5 m high at the origin, so 100 pixels span 10 m.
        camera->fieldOfView = 90;
        camera->backgroundColor = kBlack;
        camera->transform().SetPositionAndRotation(5.0f * kLeft, LookRotation(kRight));

        system = Spawn<ParticleSystem>("particles");
        system->startColor = kRed;
        renderer = system->object().AddComponent<ParticleRenderer>();
        renderer->SetSharedMaterial(Create<Material>("Particles/Figure"));
    }

    /// The pixels that are red.
    static Rect Covered() {
        const Bitmap screen = Graphics::CaptureScreen();
        // Starts inside out, so the first red pixel sets both corners; with no red pixel the box
        // stays inverted.
        Vec2 min(kInfinity);
        Vec2 max(-kInfinity);
        for (int y = 0; y < screen.Height(); ++y) {
            for (int x = 0; x < screen.Width(); ++x) {
                if (const Color pixel = screen.GetPixel(x, y); pixel.r - pixel.g < 0.3f) continue;
                min = glm::min(min, Vec2(x, y));
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
        }
        return Rect::MinMax(min, max);
    }

    Handle<ParticleSystem> system;
    Handle<ParticleRenderer> renderer;
};

TEST_F(ParticleRendererTest, ABillboardFacesTheCameraAndFollowsItsEmitterInLocalSpace) {
    system->Emit(1, {.position = kUp});
    system->transform().SetLocalScale(Vec3(2));
    // The particle lands at (0, 2 * 1, 1) in the world: 10 pixels left of and 20 above the middle,
    // which is (40, 70).
    system->transform().SetPosition(kForward);
    EXPECT_THAT(Covered().Center(), IsNear(Vec2(40, 70), 1.5f));
    EXPECT_THAT(Covered().Size(), IsNear(Vec2(20, 20), 3));

    renderer->maxApparentSize = 0.1f;
    EXPECT_THAT(Covered().Size(), IsNear(Vec2(5.5f, 5.5f), 3));
}

TEST_F(ParticleRendererTest, AStreakTrailsBehindItsParticle) {
    renderer->mode = ParticleRenderer::Mode::Stretched;
    // The tail is 30 m/s * 0.1 s = 3 m long. With the 1 m particle that makes 40 pixels, from 15
    // to 55, centred on 35.
    renderer->stretchTime = 0.1f;
    system->Emit(1, {.velocity = 30.0f * kUp});
    EXPECT_THAT(Covered().Center(), IsNear(Vec2(50, 35), 1.5f));
    EXPECT_THAT(Covered().Size(), IsNear(Vec2(10, 40), 3));
}

TEST_F(ParticleRendererTest, SolidsAreDrawnWhereTheyAreWhenTheEmitterIsOutOfSight) {
    renderer->mode = ParticleRenderer::Mode::Solid;
    MeshData square = Quad();
    // Turns the quad's normal from -z to -x, towards the camera; its back would not be drawn.
    square.Transform(TRS(kZero, LookRotation(kRight)));
    renderer->mesh = Create<Mesh>(square);
    renderer->SharedMaterial()->SetShader(Shader::Find("Particles/Solid"));
    system->space = ParticleSystem::Space::World;
    // This is behind the camera, so culling by the emitter's position instead of the particles'
    // would lose both squares.
    system->transform().SetPosition(100.0f * kLeft);
    system->Emit(1, {.position = kZero});
    system->Emit(1, {.position = 2.0f * kBack});
    EXPECT_THAT(Covered().Center(), IsNear(Vec2(60, 50), 1.5f));
    EXPECT_THAT(Covered().Size(), IsNear(Vec2(30, 10), 3));
}

}  // namespace
}  // namespace vantrel
