#include "content/levels/RoadPieces.h"

#include <array>

#include "content/models/ModelBuilder.h"
#include "engine/core/Resources.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "track/Track.h"
#include "track/TrackMeshFilter.h"
#include "track/TrackSection.h"

namespace vantrel::RoadPieces {
namespace {

using Footing = RoadStretch::Footing;

constexpr float kHalfLength = kLength / 2;
constexpr int kTarmacSubmesh = 1;
constexpr int kPiecesPerPier = 6;
/// A rail's collider reaches far above the rail, so that a jump which drifts a little comes down on the road. m
constexpr float kWallHeight = 7;
constexpr float kBedMargin = 5.5f;  ///< level ground beyond the kerb; more than the diagonal of a terrain cell, m
constexpr float kBedRise = 45;      ///< how far a bed's flanks climb or fall, m
/// Keeps white rails and lettering from turning grey on their shaded side.
constexpr float kLeastRoadsideGlow = 0.16f;

Handle<Material> TarmacMaterial(const LevelScene& scene) {
    return scene.Shared<Material>("Tarmac", [&] {
        const RoadStyle& style = scene.description.road;
        auto material = Create<Material>(style.shader, "Tarmac");
        material->SetFloat("_HalfWidth", style.width / 2);
        material->SetFloat("_LaneWidth", style.width / static_cast<float>(style.lanes));
        material->SetColor("_MarkingColor", style.markings);
        material->SetFloat("_Glow", style.glow);
        return material;
    });
}

/// A surface from `near` to `far` along z. It is seen from above where the profile runs towards +x.
void Sweep(const ModelBuilder& pen, const std::vector<Vec2>& profile, float near = -kHalfLength,
           float far = kHalfLength) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        pen.Quad({profile[i - 1], near}, {profile[i - 1], far}, {profile[i], far}, {profile[i], near});
    }
}

/// A piece's surfaces are made in two halves, so that they follow the bend of the road closely.
void SweepHalves(const ModelBuilder& pen, const std::vector<Vec2>& profile) {
    Sweep(pen, profile, -kHalfLength, 0);
    Sweep(pen, profile, 0, kHalfLength);
}

/// Along the whole track, with the two end pieces.
int PieceCount(const LevelScene& scene) {
    return FloorToInt(scene.track->GroundLength() / kLength);
}

/// The world z of the middle of the `index`th piece.
float PieceZ(const LevelScene& scene, int index) {
    return scene.track->TrackToWorldPoint({0, 0, kLength * (static_cast<float>(index) + 0.5f)}).z;
}

/// The right half of what lies below the kerb: a slope into the ground, or a bridge's girder and underside.
std::vector<Vec2> Flank(float edge, Footing footing) {
    if (footing == Footing::Ground) return {{edge, 0}, {edge + 0.7f, -0.12f}, {edge + 3, -1.4f}};
    return {{edge, 0}, {edge + 0.3f, 0}, {edge + 0.3f, -0.7f}, {edge - 1.6f, -1.5f}, {0, -1.5f}};
}

void DrawDeck(const ModelBuilder& model, const RoadStyle& style, Footing footing) {
    const float half = style.width / 2;
    const float edge = half + kKerbWidth;
    SweepHalves(model.InSubmesh(kTarmacSubmesh).Painted(style.surface), {{-half, 0}, {half, 0}});

    const ModelBuilder sides = model.MirroredX();
    const std::vector<Vec2> kerb{{half, 0}, {half + 0.25f, 0.07f}, {edge, 0}};
    Sweep(sides.Painted(style.kerb), kerb, -kHalfLength, 0);
    Sweep(sides.Painted(style.markings), kerb, 0, kHalfLength);
    SweepHalves(sides.Painted(style.verge), Flank(edge, footing));
}

/// A piece's rails are closed only at the ends that no railed piece continues: elsewhere the next piece hides them.
void DrawRails(const ModelBuilder& model, const RoadStyle& style, CappedEnds ends) {
    const ModelBuilder sides = model.MirroredX().At({style.width / 2 + kKerbWidth - kRailInset, 0, 0});
    const Outline beam{{0.1f, 0.42f}, {0, 0.54f}, {0, 0.84f}, {0.1f, 0.96f}, {0.2f, 0.96f}, {0.2f, 0.42f}};
    sides.Painted(style.rail).Extrude(beam, kLength, 0, ends);
    sides.Painted(style.post).At({0.3f, 0.42f, 0}).Box({0.24f, 1.3f, 0.3f});
}

void DrawPier(const ModelBuilder& model, const RoadStyle& style) {
    const ModelBuilder pier = model.Painted(style.verge.Scaled(0.92f));
    pier.At({0, -1.9f, 0}).TaperedBox({style.width * 0.7f, 1.2f, 2}, {1.25f, 1});
    pier.MirroredX()
        .At({style.width * 0.25f, -2 - style.pierDepth / 2, 0})
        .TaperedBox({2.8f, style.pierDepth, 2.6f}, {0.6f, 0.6f});
}

/// Closes the end that a car flies at when it jumps a gap.
void DrawNearEnd(const ModelBuilder& pen, const RoadStyle& style, Footing footing) {
    Outline half = Flank(style.width / 2 + kKerbWidth, footing);
    half.insert(half.end(), {{0, half.back().y}, {0, 0}});
    pen.MirroredX().At({0, 0, -kHalfLength}).Decal(half);
}

void DrawCollision(const ModelBuilder& hull, const RoadStyle& style, const RoadStretch& stretch) {
    const float edge = style.width / 2 + kKerbWidth;
    const float wall = edge - kRailInset;
    // A climbing bend twists the deck, and a few wide triangles would turn that twist into ripples.
    SweepHalves(hull, {{-edge, 0}, {-edge / 2, 0}, {0, 0}, {edge / 2, 0}, {edge, 0}});
    SweepHalves(hull.MirroredX(), Flank(edge, stretch.footing));
    // A wall has no top, on which a wheel, a flag or the camera could come to rest.
    if (stretch.railed) SweepHalves(hull.MirroredX(), {{wall, 0}, {wall, kWallHeight}});
}

Handle<SceneObject> MakePiece(const ModelBuilder& model, std::vector<Handle<Material>> materials,
                              const ModelBuilder& hull) {
    auto piece = SceneObject::CreateTemplate("Piece");
    MeshRenderer::AddTo(*piece, model.ToMesh("Piece"), nullptr)->sharedMaterials = std::move(materials);
    if (hull.TriangleCount() > 0) piece->AddComponent<MeshCollider>()->SetSharedMesh(hull.ToMesh("PieceCollision"));
    return piece;
}

/// A piece of road, with whatever `drawExtras(model, hull)` adds to it.
template <class DrawExtras>
Handle<SceneObject> RoadWith(const LevelScene& scene, std::string_view name, const RoadStretch& stretch,
                             CappedEnds railEnds, DrawExtras drawExtras) {
    return scene.Shared<SceneObject>(name, [&] {
        const RoadStyle& style = scene.description.road;
        const ModelBuilder model, hull;
        DrawDeck(model, style, stretch.footing);
        if (stretch.railed) DrawRails(model, style, railEnds);
        DrawCollision(hull, style, stretch);
        drawExtras(model, hull);
        return MakePiece(model, {RoadsideMaterial(scene), TarmacMaterial(scene)}, hull);
    });
}

// The unit ramp, in fractions of its width, height and length.
constexpr int kRampSteps = 8;  ///< of its curve
constexpr float kRampStep = 1.0f / kRampSteps;
constexpr float kRampRim = 0.43f;                           ///< where the deck meets the curbs
constexpr float kRampCurb = 0.25f;                          ///< how far the curbs stand above the deck
constexpr float kRampLipStart = 0.96f;                      ///< along
constexpr std::array kRampChevronTips{0.3f, 0.52f, 0.74f};  ///< along, on the crown
constexpr float kRampChevronWidth = 0.05f;
constexpr float kRampChevronSweep = 0.12f;  ///< how far the chevron's arms reach back at the curb
/// Of the ramp's colour over the tarmac: a near ramp must not fill the frame with paint.
constexpr float kRampChevronStrength = 0.7f;
/// Of the tarmac's colour: the deck faces the sky more than the road does, and would look paler than it.
constexpr float kRampDeckShade = 0.88f;

/// The ramp starts almost level and steepens, so that wheels take it without a jolt.
float RampHeight(float along) {
    return along * (0.45f + 0.55f * along);
}

/// A point on the unit ramp; `along` runs from its foot (0) to its lip (1).
Vec3 OnRamp(float x, float along, float lift = 0) {
    return {x, RampHeight(along) + lift, along - 0.5f};
}

/// Where a side of the ramp meets the ground below that point.
Vec3 BelowRamp(Vec3 point) {
    return {point.x, -0.2f, point.z};
}

/// A line across the right half of the deck, from the crown (`crown` along) to the curb (`rim` along).
struct DeckCut {
    float crown = 0;
    float rim = 0;
};

/// The deck is the road's own tarmac, so that a ramp under the camera reads as road climbing, not as a slab of
/// paint. Thin chevrons point up it, and a narrow lip in the markings' colour shows where it ends.
void DrawRampDeck(const ModelBuilder& half, const RoadStyle& style) {
    const ModelBuilder deck = (style.rampDeckInRoadShader ? half.InSubmesh(kTarmacSubmesh) : half)
                                  .Painted(style.surface.Scaled(kRampDeckShade))
                                  .Mottled(0.03f);
    const ModelBuilder chevron = half.Painted(Lerp(style.surface, style.ramp, kRampChevronStrength));
    std::vector<DeckCut> cuts{{0, 0}};
    for (const float tip : kRampChevronTips) {
        cuts.push_back({tip, tip - kRampChevronSweep});
        cuts.push_back({tip + kRampChevronWidth, tip + kRampChevronWidth - kRampChevronSweep});
    }
    cuts.push_back({kRampLipStart, kRampLipStart});
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const DeckCut from = cuts[i - 1], to = cuts[i];
        (i % 2 == 0 ? chevron : deck)
            .Quad(OnRamp(0, from.crown), OnRamp(0, to.crown), OnRamp(kRampRim, to.rim), OnRamp(kRampRim, from.rim));
    }
    half.Painted(style.markings)
        .Quad(OnRamp(0, kRampLipStart), OnRamp(0, 1), OnRamp(kRampRim, 1), OnRamp(kRampRim, kRampLipStart));
}

/// The curbs and the faces below them, in the tones of the road's kerbs and posts.
void DrawRampSides(const ModelBuilder& half, const RoadStyle& style) {
    const ModelBuilder side = half.Painted(Lerp(style.post, style.verge, 0.35f));
    const ModelBuilder end = half.Painted(style.post.Scaled(0.7f));
    // The inner faces start below the deck, whose cuts do not meet the curb where the steps do.
    constexpr float kTuck = -0.05f;
    for (int i = 0; i < kRampSteps; ++i) {
        const float from = kRampStep * static_cast<float>(i), to = from + kRampStep;
        half.Painted(i % 2 == 0 ? style.kerb : style.markings)
            .Quad(OnRamp(kRampRim, from, kRampCurb), OnRamp(kRampRim, to, kRampCurb), OnRamp(0.5f, to, kRampCurb),
                  OnRamp(0.5f, from, kRampCurb));
        side.Quad(OnRamp(kRampRim, from, kTuck), OnRamp(kRampRim, to, kTuck), OnRamp(kRampRim, to, kRampCurb),
                  OnRamp(kRampRim, from, kRampCurb));
        side.Quad(OnRamp(0.5f, from, kRampCurb), OnRamp(0.5f, to, kRampCurb), BelowRamp(OnRamp(0.5f, to)),
                  BelowRamp(OnRamp(0.5f, from)));
    }
    side.Quad(OnRamp(0.5f, 0), OnRamp(kRampRim, 0), OnRamp(kRampRim, 0, kRampCurb), OnRamp(0.5f, 0, kRampCurb));
    end.Quad(OnRamp(0.5f, 1, kRampCurb), OnRamp(kRampRim, 1, kRampCurb), BelowRamp(OnRamp(kRampRim, 1)),
             BelowRamp(OnRamp(0.5f, 1)));
    end.Quad(OnRamp(kRampRim, 1), OnRamp(0, 1), BelowRamp(OnRamp(0, 1)), BelowRamp(OnRamp(kRampRim, 1)));
}

/// Rail to rail, with sides and a closed end.
void DrawRampHull(const ModelBuilder& hull) {
    for (int i = 0; i < kRampSteps; ++i) {
        const float from = kRampStep * static_cast<float>(i), to = from + kRampStep;
        hull.Quad(OnRamp(-0.5f, from), OnRamp(-0.5f, to), OnRamp(0.5f, to), OnRamp(0.5f, from));
        hull.MirroredX().Quad(OnRamp(0.5f, from), OnRamp(0.5f, to), BelowRamp(OnRamp(0.5f, to)),
                              BelowRamp(OnRamp(0.5f, from)));
    }
    hull.MirroredX().Quad(OnRamp(0.5f, 1), OnRamp(0, 1), BelowRamp(OnRamp(0, 1)), BelowRamp(OnRamp(0.5f, 1)));
}

}  // namespace

Handle<Material> RoadsideMaterial(const LevelScene& scene) {
    return scene.Shared<Material>("Roadside", [&] {
        auto material = Create<Material>("Standard/Lit", "Roadside");
        material->SetFloat("_Glow", std::max(scene.description.road.glow, kLeastRoadsideGlow));
        return material;
    });
}

Handle<SceneObject> Road(const LevelScene& scene, float z, int index) {
    const RoadStretch stretch = scene.StretchAt(z);
    if (stretch.footing == Footing::Gap) return Nothing();
    const RoadStyle& style = scene.description.road;
    const bool isBridge = stretch.footing == Footing::Bridge;
    const bool hasPier = isBridge && style.pierDepth > 0 && index % kPiecesPerPier == 0;
    const bool followsGap = scene.StretchAt(PieceZ(scene, index - 1)).footing == Footing::Gap;
    // The end pieces close their rails themselves.
    const auto railsGoOn = [&](int neighbour) {
        const RoadStretch next = scene.StretchAt(PieceZ(scene, neighbour));
        return neighbour > 0 && neighbour < PieceCount(scene) - 1 && next.railed && next.footing != Footing::Gap;
    };
    const CappedEnds railEnds{!railsGoOn(index - 1), !railsGoOn(index + 1)};
    const std::string name = fmt::format("Road{:d}{:d}{:d}{:d}{:d}{:d}", stretch.railed, isBridge, hasPier, followsGap,
                                         railEnds.first, railEnds.last);
    return RoadWith(scene, name, stretch, railEnds, [&](const ModelBuilder& model, const ModelBuilder& hull) {
        if (hasPier) DrawPier(model, style);
        if (!followsGap) return;
        DrawNearEnd(model.Painted(style.verge), style, stretch.footing);
        DrawNearEnd(hull, style, stretch.footing);
    });
}

Handle<SceneObject> Barrier(const LevelScene& scene) {
    const RoadStyle& style = scene.description.road;
    return RoadWith(scene, "Barrier", scene.StretchAt(LevelScene::kRoadStart), {},
                    [&](const ModelBuilder& model, const ModelBuilder& hull) {
                        constexpr int kBlocks = 9;
                        const float span = style.width + 2 * kKerbWidth + 2;
                        const float each = span / kBlocks;
                        for (int i = 0; i < kBlocks; ++i) {
                            const Vec3 place(each * (static_cast<float>(i) + 0.5f) - span / 2, 0.5f, -1.2f);
                            model.Painted(i % 2 == 0 ? style.kerb : style.markings)
                                .At(place)
                                .TaperedBox({each, 2, 1.5f}, {1, 0.6f}, {}, 0.12f);
                        }
                        hull.At({0, 1.5f, -1.2f}).Box({span, 4, 1.5f});
                    });
}

Handle<SceneObject> Ramp(const LevelScene& scene) {
    return scene.Shared<SceneObject>("Ramp", [&] {
        const RoadStyle& style = scene.description.road;
        const ModelBuilder model, hull;
        const ModelBuilder half = model.MirroredX();
        DrawRampDeck(half, style);
        DrawRampSides(half, style);
        DrawRampHull(hull);
        return MakePiece(model, {RoadsideMaterial(scene), TarmacMaterial(scene)}, hull);
    });
}

Handle<SceneObject> Bed(const LevelScene& scene, float slope) {
    return scene.Shared<SceneObject>(fmt::format("Bed{}", slope), [&] {
        const float level = scene.description.road.width / 2 + kKerbWidth + kBedMargin;
        const Vec2 far(level + kBedRise / std::abs(slope), Sign(slope) * kBedRise);
        const ModelBuilder model;
        Sweep(model.At({0, -kBedDepth, 0}), {{-far.x, far.y}, {-level, 0}, {level, 0}, far});
        return MakePiece(model, {Material::Default()}, {});
    });
}

Handle<SceneObject> Nothing() {
    return Resources::Shared<SceneObject>("EmptyRoadPiece", [] { return SceneObject::CreateTemplate("Nothing"); });
}

Handle<TrackSection> AddSection(const LevelScene& scene, std::string name) {
    const auto object = SceneObject::Create(std::move(name), &scene.track->transform());
    MeshRenderer::AddTo(*object, nullptr, nullptr);
    object->AddComponent<TrackMeshFilter>();
    return object->AddComponent<TrackSection>();
}

void LayAlongTrack(const LevelScene& scene, TrackSection& section, const Handle<SceneObject>& endPiece,
                   const std::function<Handle<SceneObject>(float, int)>& pieceAt) {
    const int count = PieceCount(scene);
    section.SetLength(kLength * static_cast<float>(count));
    section.startPrefab = section.endPrefab = endPiece;
    section.startLength = section.endLength = kLength;
    section.flipEndCap = true;
    for (int i = 1; i < count - 1; ++i) section.centralSegments.push_back({pieceAt(PieceZ(scene, i), i), kLength});
}

}  // namespace vantrel::RoadPieces
