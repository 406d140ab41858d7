/*
 * Builds a balloon's mesh from its two colours, hangs it over the road at the given place and lets
 * a HotAirBalloon component move it. The colours are passed through Model::Of to the drawing
 * function, while place and altitude belong to the object. The mesh uses the roadside material of
 * the scene.
 */
#include "content/levels/Balloons.h"

#include "content/levels/LevelScene.h"
#include "content/levels/RoadPieces.h"
#include "content/models/Model.h"
#include "engine/gfx/MeshRenderer.h"
#include "rendering/scenery/HotAirBalloon.h"

namespace vantrel {
namespace {

constexpr Color kWicker = Color::Hex(0xB07A42);

void DrawBalloon(const ModelBuilder& pen, Color color, Color stripes) {
    constexpr int kGores = 12;
    // The profile from the mouth to the crown, as (radius, height). The last radius is 0, so the
    // top row of quads narrows to points and closes the envelope.
    const std::vector<Vec2> envelope{{1.1f, 3.4f},  {3.5f, 6.2f},  {5.1f, 8.8f}, {5.4f, 11},
                                     {4.5f, 13.3f}, {2.5f, 14.8f}, {0, 15.3f}};
    const Quat nextGore = Euler(0, 360.0f / kGores, 0);
    for (std::size_t i = 1; i < envelope.size(); ++i) {
        const Vec3 low(envelope[i - 1], 0), high(envelope[i], 0);
        // Six copies, 60 degrees apart, each cover one gore of 30 degrees. The striped set is
        // turned by one gore to fill the gaps between them.
        const ModelBuilder gores = pen.Radial(kGores / 2);
        gores.Painted(color).Quad(low, nextGore * low, nextGore * high, high);
        gores.Painted(stripes).Turned({0, 360.0f / kGores, 0}).Quad(low, nextGore * low, nextGore * high, high);
    }
    pen.Painted(color.Scaled(0.7f)).At({0, 2.9f, 0}).Cone(0.9f, 0.6f, kGores / 2, 1.25f);
    pen.Painted(kWicker).At({0, 0.55f, 0}).TaperedBox({1.3f, 1.1f, 1.3f}, {1.2f, 1.2f});
    pen.Painted(kWicker.Scaled(0.6f)).Radial(4).Tube({{0.68f, 1.1f, 0.68f}, {0.6f, 3, 0.6f}}, 0.06f, 3);
}

}  // namespace

void Balloons::operator()(LevelScene& scene) const {
    for (const Balloon& balloon : balloons) {
        const auto object = scene.Add("Balloon", scene.RoadPoint(balloon.z, balloon.x, balloon.altitude));
        const auto mesh = Model::Of("Balloon", DrawBalloon, balloon.color, balloon.stripes).SharedMesh();
        MeshRenderer::AddTo(*object, mesh, RoadPieces::RoadsideMaterial(scene))->receiveShadows = false;
        const auto drift = object->AddComponent<HotAirBalloon>();
        drift->delta = 1.6f;
        // The place along the road serves as the offset, so balloons at different z don't bob in
        // step.
        drift->randomYOffset = balloon.z;
        drift->ySpeed = 0.5f;
        drift->yAngularSpeed = 6;
    }
}

}  // namespace vantrel
