/*
 * Renders a lit scene with particles and an interface on top, then judges the picture by its
 * pixels. A first capture is taken before the fountain and the interface are added and serves as
 * the background to compare with. The second capture is written to disk and examined for shading,
 * particles and text.
 */
#include <fstream>

#include "content/effects/Emitters.h"
#include "content/models/ModelBuilder.h"
#include "content/screens/Theme.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Environment.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/ui/UIParticle.h"
#include "support/CanvasTest.h"

namespace vantrel {
namespace {

/// Lit meshes, particles and the interface in one picture, which is left in the temporary folder to be looked at.
class Showcase : public CanvasTest {
protected:
    static void AddSurroundings() {
        Spawn<Environment>("Environment", [](Environment& environment) {
            environment.sun = Spawn<Light>("Sun");
            environment.sun->transform().SetEulerAngles({50, 40, 0});
            environment.skybox = Resources::Shared<Material>("Sky", [] { return Create<Material>("Standard/Sky"); });
            environment.atmosphere = Atmosphere{.fogStart = 15, .fogEnd = 70};
        });
        const auto props = Resources::Shared<Mesh>("Props", [] {
            const ModelBuilder model;
            // A slab 1 thick, centred at y -0.5, has its top at y 0. The props are placed to
            // match: the box of 1.6 is centred at 0.8 and the sphere of radius 1 at y 1, so both
            // rest on it.
            model.Painted(Color::Hex(0x72C850)).At({0, -0.5f, 0}).Box({200, 1, 200});
            model.Painted(Color::Hex(0xF04048)).At({-1.6f, 0.8f, 0}).Turned({0, 35, 0}).Box(Vec3(1.6f), 0.12f);
            model.Painted(Color::Hex(0xFFC928)).At({1.5f, 1, 0.5f}).Sphere(1);
            model.Painted(Color::Hex(0x2B8FF5)).At({0, 0, 4}).Cone(1.3f, 3);
            return model.ToMesh("Props");
        });
        MeshRenderer::AddTo(*SceneObject::Create("Props"), props, Material::Default());
    }

    static void AddFountain() {
        const auto fountain = SceneObject::Create("Fountain");
        // This is the tip of the cone, which stands at z 4 and is 3 high. The turn of -90 degrees
        // about x points the emitter's forward axis straight up.
        fountain->transform().SetPositionAndRotation({0, 3, 4}, Euler(-90, 0, 0));
        ParticleSystem& puffs = Effects::AddPuffs(fountain, "Puffs");
        puffs.shape.kind = ParticleShape::Kind::Cone;
        puffs.startSpeed = {2, 9};
        puffs.startSize = {0.4f, 0.9f};
        // Emitted at once, so the short run before the capture does not depend on an emission
        // rate.
        puffs.Emit(30);
    }

    void AddInterface() const {
        using namespace Theme;
        canvas->referenceResolution = kCanvasSize;
        const Node root = NodeOf(canvas);
        AddLabel(root, "Title", "VANTREL", 84, {kTop, {0, -70}, {400, 90}}, kGoldColor);
        AddLabel(root, "Coins", "12.5k<sprite index=0> <icon=rocket> <color=#96F04E>x2</color>", 36,
                 {kTop, {0, -135}, {400, 40}});
        AddLabel(root, "Hint", "Pull back, take aim and let go!", 14, {kBottom, {0, 30}, {400, 30}});
        const auto play = AddButton(root, "Play", Tone::Green, {kBottom, {0, 190}, {280, 84}});
        // Parented to the button, so its position counts from there and not from the canvas.
        AddLabel(NodeOf(play), "Caption", "<icon=play> PLAY", 44, {kCentre, {0, 4}, {240, 60}});
        AddButton(root, "Settings", Tone::Blue, {kBottom, {-110, 100}, {60, 60}}, Icon::Coin);
        AddButton(root, "Double", Tone::Orange, {kBottom, {40, 100}, {200, 60}}, Icon::Coin, "Double");

        SceneObject& glints = AddBox(NodeOf(play), "Glints")->object();
        glints.AddComponent<UIParticle>()->sprite = Sprites::Get(Element::Glint);
        glints.AddComponent<ParticleSystem>([](ParticleSystem& system) {
            // The button is 280 wide, so a ring of radius 170 reaches past its ends at 140 and the
            // glints show around it.
            system.shape = {.kind = ParticleShape::Kind::Circle, .radius = 170, .thickness = 0.2f};
            system.startSize = {20, 44};
            system.bursts = {{0, 10}};
        });
    }
};

TEST_F(Showcase, TheWorldItsParticlesAndTheInterfaceShareAFrame) {
    const auto camera = Spawn<Camera>("Camera");
    camera->transform().SetPositionAndRotation({0, 4, -10}, Euler(13, 0, 0));
    AddSurroundings();
    // Must come before the fountain and the interface are added, since the particle check below
    // counts the pixels that differ from it.
    const Bitmap bare = Graphics::CaptureScreen();
    AddFountain();
    AddInterface();
    // The frames stepped through need no picture; a capture still renders one on request.
    Graphics::SetDrawingEnabled(false);
    StepSeconds(0.35);

    const Bitmap screen = Graphics::CaptureScreen();
    // Written ahead of the checks, so that the picture is there to look at even when one of them
    // fails.
    std::ofstream(testing::TempDir() + "vantrel-showcase.png", std::ios::binary) << screen.EncodePng();

    const auto at = [&](Vec2 pixel) { return screen.GetPixel(RoundToInt(pixel.x), RoundToInt(pixel.y)); };
    // Both points are near the surface of the sphere around (1.5, 1, 0.5), on the side facing the
    // camera. The sun shines from the upper left, so the first is lit and the second, to the lower
    // right, is turned away. Red is compared because the sphere's yellow paint is strong in it.
    const Color sunnySide = at(camera->WorldToScreenPoint({0.8f, 1.4f, 0}));
    const Color shadySide = at(camera->WorldToScreenPoint({2.1f, 0.6f, 0}));
    EXPECT_GT(sunnySide.r, shadySide.r + 0.15f);

    // Counts the matching pixels of a rectangle, leaving out its far edges, with y running upwards
    // from the bottom of the picture.
    const auto countIn = [](const Rect& area, auto&& matches) {
        int count = 0;
        for (int y = RoundToInt(area.y); y < RoundToInt(area.Max().y); ++y) {
            for (int x = RoundToInt(area.x); x < RoundToInt(area.Max().x); ++x) count += matches(x, y) ? 1 : 0;
        }
        return count;
    };
    const Rect aboveTheCone{200, 620, 140, 100};
    // The area has 140 * 100 = 14000 pixels, so about one in fourteen has to be changed by the
    // puffs.
    EXPECT_GT(countIn(aboveTheCone, [&](int x, int y) { return screen.GetPixel(x, y) != bare.GetPixel(x, y); }), 1000);
    const Rect caption{170, 205, 200, 55};
    for (const Color& ink : {kWhite, Theme::kInkColor}) {
        // Comparing as Color32 makes equality a matter of 8-bit channels, free of rounding noise
        // in the floats. Both the white and the ink colour have to fill a good part of the
        // caption's 11000 pixels.
        EXPECT_GT(countIn(caption, [&](int x, int y) { return Color32(screen.GetPixel(x, y)) == Color32(ink); }), 1000);
    }
}

}  // namespace
}  // namespace vantrel
