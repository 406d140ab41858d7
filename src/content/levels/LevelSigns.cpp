#include "content/levels/LevelBuilder.h"
#include "content/levels/RoadPieces.h"
#include "content/models/ModelBuilder.h"
#include "engine/gfx/MeshRenderer.h"
#include "rendering/shadows/StaticShadowCaster.h"

namespace vantrel {
namespace {

constexpr float kGantryZ = 30;
/// From the finish line to the arch, m. The camera comes to rest about 10 m short of the line, and the car on the
/// gravel past it, so the arch stands where it frames the car at rest: a line on the road marks the finish itself.
constexpr float kArchBeyondLine = 7;
constexpr int kBoardSpacing = 50;    ///< m
constexpr float kFooting = 1.2f;     ///< how far posts reach below the road, m
constexpr float kPaintLift = 0.04f;  ///< keeps lettering clear of its board in the depth buffer, m
constexpr Color kInk = Color::Hex(0x232A40);

float RoadEdge(const RoadStyle& style) {
    return style.width / 2 + RoadPieces::kKerbWidth;
}

/// A framed panel with the same words on both faces.
void DrawPanel(const ModelBuilder& pen, const RoadStyle& style, Color face, Vec2 size, std::string_view text,
               float textHeight) {
    constexpr float kDepth = 0.3f, kFrame = 0.14f;
    pen.Painted(style.markings).Extrude(Outlines::Rectangle(size, 0.3f), kDepth);
    const ModelBuilder front = pen.Radial(2).At({0, 0, -kDepth / 2 - kPaintLift});
    front.Painted(face).Decal(Outlines::Rectangle(size - 2 * kFrame, 0.22f));
    front.Painted(style.markings).At({0, 0, -kPaintLift}).Text(text, textHeight);
}

/// Beside open ground a board leans out past its post. On a bridge it reaches in over the kerb instead, so that it
/// stays clear of the girders and cables that run along the deck's edges.
void DrawBoards(const ModelBuilder& model, const RoadStyle& style, int distance, bool onBridge) {
    constexpr Vec2 kPanel{3.3f, 1.9f};
    constexpr float kGirderClearance = 0.6f;  ///< from the post to the inner edge of a bridge's steel, m
    const Color face = distance % (2 * kBoardSpacing) == 0 ? style.kerb : style.accent;
    const float reach = onBridge ? -(kPanel.x / 2 + kGirderClearance) : 0.85f;
    for (float side : {-1.0f, 1.0f}) {
        const ModelBuilder board = model.At({side * (RoadEdge(style) + 0.15f), 0, 0});
        board.Painted(style.post).At({0, -kFooting, 0}).Cylinder(0.14f, 2.3f + kFooting, 6);
        DrawPanel(board.Turned({0, side * 12, 0}).At({side * reach, 3.2f, 0}), style, face, kPanel,
                  std::to_string(distance), 1.1f);
    }
}

void DrawPennant(const ModelBuilder& pen, const RoadStyle& style, Color cloth) {
    pen.Painted(style.rail).Cylinder(0.06f, 2.2f, 5);
    pen.Painted(cloth).At({0, 1.2f, 0}).Extrude({{0, 0}, {0, 0.95f}, {1.6f, 0.5f}}, 0.05f);
}

void DrawGantry(const ModelBuilder& model, const RoadStyle& style) {
    constexpr float kBeamHeight = 10.5f;
    const float leg = RoadEdge(style) + 0.7f;
    const ModelBuilder legs = model.MirroredX().At({leg, 0, 0});
    legs.Painted(style.markings).Box({1.5f, 2 * kFooting, 1.5f}, 0.15f);
    legs.Painted(style.accent).At({0, (kBeamHeight + 1.6f) / 2, 0}).Box({0.95f, kBeamHeight + 0.4f, 0.95f}, 0.14f);
    DrawPennant(legs.At({0, kBeamHeight + 1, 0}), style, style.ramp);

    const ModelBuilder beam = model.At({0, kBeamHeight, 0});
    for (float y : {-0.65f, 0.65f}) beam.Painted(style.accent).At({0, y, 0}).Box({2 * leg, 0.3f, 0.3f});
    constexpr int kBraces = 6;
    for (int i = 0; i < kBraces; ++i) {
        const float from = leg * static_cast<float>(i) / kBraces, rise = i % 2 == 0 ? 0.65f : -0.65f;
        beam.MirroredX().Painted(style.rail).Tube({{from, -rise, 0}, {from + leg / kBraces, rise, 0}}, 0.09f, 4);
    }
    DrawPanel(beam.Scaled({1, 1, 2}), style, style.kerb, {7.4f, 2.3f}, "START", 1.4f);
}

void DrawArch(const ModelBuilder& model, const RoadStyle& style) {
    constexpr int kBlocks = 18;
    // Low enough that, from the camera at rest, the banner stays below the labels at the top of the screen.
    constexpr float kSpring = 2.3f, kRise = 3, kBand = 0.75f, kDepth = 1.4f;
    const float span = RoadEdge(style) + 0.3f;
    const auto corner = [&](int block, int band) {
        const float angle = kPi * static_cast<float>(block) / kBlocks, grown = kBand * static_cast<float>(band);
        return Vec2((span + grown) * std::cos(angle), kSpring + (kRise + grown) * std::sin(angle));
    };
    for (int block = 0; block < kBlocks; ++block) {
        for (int band = 0; band < 2; ++band) {
            model.Painted((block + band) % 2 == 0 ? kInk : style.markings)
                .Extrude({corner(block, band), corner(block, band + 1), corner(block + 1, band + 1),
                          corner(block + 1, band)},
                         kDepth);
        }
    }
    const ModelBuilder towers = model.MirroredX().At({span + kBand, 0, 0});
    towers.Painted(style.accent).At({0, (kSpring - kFooting) / 2, 0}).Box({2.7f, kSpring + kFooting, 2.4f}, 0.25f);
    towers.Painted(style.ramp).At({0, kSpring, 0}).Box({3, 0.6f, 2.7f}, 0.15f);
    DrawPennant(towers.At({0, kSpring + 0.3f, 0}), style, style.accent);

    const ModelBuilder crown = model.At({0, kSpring + kRise + kBand, 0});
    DrawPanel(crown.Scaled({1, 1, 6}), style, style.kerb, {5.8f, 1.8f}, "FINISH", 1.05f);
}

template <class Draw>
void AddSign(const LevelScene& scene, const std::string& name, float z, Draw draw) {
    const auto mesh = scene.Shared<Mesh>(name, [&] {
        const ModelBuilder model;
        draw(model, scene.description.road);
        return model.ToMesh(name);
    });
    const auto sign = scene.AddAtRoad(name, z);
    MeshRenderer::AddTo(*sign, mesh, RoadPieces::RoadsideMaterial(scene));
    sign->AddComponent<StaticShadowCaster>();
}

}  // namespace

void LevelSteps::AddSigns(LevelScene& scene) {
    const float length = scene.description.Length();
    AddSign(scene, "StartGantry", kGantryZ, DrawGantry);
    AddSign(scene, "FinishArch", length + kArchBeyondLine, DrawArch);
    for (int distance = kBoardSpacing; distance + kBoardSpacing / 2.0f < length; distance += kBoardSpacing) {
        const auto z = static_cast<float>(distance);
        const RoadStretch::Footing footing = scene.StretchAt(z).footing;
        if (footing == RoadStretch::Footing::Gap) continue;
        // A board that reached in over a ramp would hang in the way of a car leaving it.
        const bool onRamp = std::ranges::any_of(
            scene.description.ramps, [&](const Ramp& ramp) { return z >= ramp.z && z <= ramp.z + ramp.length; });
        const bool reachIn = footing == RoadStretch::Footing::Bridge && !onRamp;
        AddSign(scene, fmt::format("Boards{}", distance), z, [&](const ModelBuilder& model, const RoadStyle& style) {
            DrawBoards(model, style, distance, reachIn);
        });
    }
}

}  // namespace vantrel
