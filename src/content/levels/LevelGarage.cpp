#include "content/levels/LevelBuilder.h"
#include "content/levels/RoadPieces.h"
#include "content/models/ModelBuilder.h"
#include "engine/gfx/MeshRenderer.h"
#include "rendering/shadows/StaticShadowCaster.h"

namespace vantrel {
namespace {

constexpr float kClearance = 1.2f;  ///< from the road's start to the garage's front, clear of the barrier, m
constexpr float kFooting = 3;       ///< how far the walls reach below the road, for ground that falls away, m
constexpr Vec3 kBody{24, 8, 12};    ///< width, height above the road and depth, m
constexpr Vec2 kDoor{15, 6};        ///< wider than the road and its kerbs, so that the road is seen to go in, m
constexpr Color kInside = Color::Hex(0x1C2030);

void DrawGarage(const ModelBuilder& model, const RoadStyle& style) {
    const ModelBuilder body = model.At({0, 0, -kClearance - kBody.z / 2});
    body.Painted(style.markings).At({0, (kBody.y - kFooting) / 2, 0}).Box({kBody.x, kBody.y + kFooting, kBody.z}, 0.2f);

    // The door is a dark opening with its shutter raised, framed in the boards' colour.
    const ModelBuilder front = body.At({0, 0, kBody.z / 2});
    front.Painted(kInside).At({0, kDoor.y / 2, 0.05f}).Box({kDoor.x, kDoor.y, 0.1f});
    front.Painted(style.post).At({0, kDoor.y * 0.85f, 0.12f}).Box({kDoor.x, kDoor.y * 0.3f, 0.1f});
    const ModelBuilder frame = front.Painted(style.accent);
    frame.MirroredX().At({kDoor.x / 2 + 0.4f, kDoor.y / 2, 0.2f}).Box({0.8f, kDoor.y, 0.4f});
    frame.At({0, kDoor.y + 0.4f, 0.2f}).Box({kDoor.x + 1.6f, 0.8f, 0.4f});

    const ModelBuilder roof = body.At({0, kBody.y, 0});
    roof.Painted(style.accent).At({0, 0.3f, 0}).Box({kBody.x + 1.2f, 0.6f, kBody.z + 1.2f});
    roof.Painted(style.kerb).At({0, 0.3f, kBody.z / 2 + 0.65f}).Box({kBody.x + 1.4f, 0.9f, 0.3f});
}

}  // namespace

void LevelSteps::AddGarage(LevelScene& scene) {
    const auto mesh = scene.Shared<Mesh>("Garage", [&] {
        const ModelBuilder model;
        DrawGarage(model, scene.description.road);
        return model.ToMesh("Garage");
    });
    const auto garage = scene.AddAtRoad("Garage", LevelScene::kRoadStart);
    MeshRenderer::AddTo(*garage, mesh, RoadPieces::RoadsideMaterial(scene));
    garage->AddComponent<StaticShadowCaster>();
}

}  // namespace vantrel
