/*
 * Scatters flocks of birds over the road, which take off when something enters their alarm sphere.
 * A shared template holds the sitting body, the mesh for flight and two separate wings; the Bird
 * component switches between them. The flocks get that template along with their size and spread,
 * and are placed above the road so that birds can be dropped onto it.
 */
#include "content/levels/Birds.h"

#include "content/levels/LevelScene.h"
#include "content/models/Model.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "rendering/scenery/Bird.h"
#include "rendering/scenery/BirdFlock.h"
#include "rendering/shadows/DynamicShadowCaster.h"

namespace vantrel {
namespace {

constexpr Color kBeak = Color::Hex(0xFFA726);
// The radius of the trigger sphere around each bird, so it sets how early the birds react to the
// car.
constexpr float kAlarmDistance = 22;  ///< m
constexpr float kFlockHeight = 4;     ///< from which the birds are dropped onto the road, m

/// Birds look along +z, and their origin is 0.2 m above their feet.
void DrawBody(const ModelBuilder& pen, Color body, Color wings, bool flying) {
    // A sitting bird's trunk is pitched by 22 degrees to raise the breast, and a flying one is
    // level. The parts drawn from trunk tilt with it, while the head and legs are placed from pen
    // and don't.
    const ModelBuilder trunk = pen.At({0, 0.14f, 0}).Turned({flying ? 0 : -22, 0, 0});
    trunk.Painted(body).Scaled({0.24f, 0.23f, 0.38f}).Sphere(1, 0);
    trunk.Painted(wings).At({0, 0.04f, -0.45f}).TaperedBox({0.26f, 0.05f, 0.36f}, {0.8f, 0.9f});
    const ModelBuilder head = pen.At(flying ? Vec3(0, 0.22f, 0.4f) : Vec3(0, 0.44f, 0.26f));
    head.Painted(body).Sphere(0.16f, 0);
    head.Painted(kBeak).At({0, 0, 0.1f}).Turned({90, 0, 0}).Cone(0.06f, 0.2f, 3);
    // The folded wings and the legs belong to the sitting pose alone. In flight the wings are the
    // separate parts from DrawWing, so drawing them here too would double them.
    if (flying) return;
    trunk.MirroredX().Painted(wings).At({0.2f, 0.03f, -0.08f}).Box({0.06f, 0.2f, 0.42f});
    pen.MirroredX().Painted(kBeak).At({0.08f, -0.2f, 0}).Cone(0.04f, 0.35f, 3);
}

// Draws one outline for both wings; a side of -1 mirrors it in x. The wing's root is at x = 0, so
// that it can flap about the shoulder where AddPart puts it.
void DrawWing(const ModelBuilder& pen, Color wings, float side) {
    pen.Painted(wings)
        .Scaled({side, 1, 1})
        .Turned({90, 0, 0})
        .Extrude({{0, -0.2f}, {0, 0.2f}, {0.45f, 0.26f}, {0.95f, -0.12f}, {0.45f, -0.14f}}, 0.04f);
}

Handle<SceneObject> AddPart(const Handle<SceneObject>& bird, const Model& model, const Vec3& position) {
    auto part = SceneObject::Create(model.ObjectName(), bird);
    part->transform().SetLocalPosition(position);
    MeshRenderer::AddTo(*part, model.SharedMesh(), Model::SharedMaterial());
    return part;
}

Handle<SceneObject> BirdTemplate(Color body, Color wings) {
    auto root = SceneObject::CreateTemplate("Bird");
    const auto alarm = root->AddComponent<SphereCollider>();
    alarm->SetRadius(kAlarmDistance);
    // A trigger reports what enters it without pushing it away; a solid sphere of 22 m would stop
    // the car.
    alarm->SetTrigger(true);
    // The wings are hidden until take-off; they cast from then on.
    root->AddComponent<DynamicShadowCaster>()->includeChildren = true;

    const auto bird = root->AddComponent<Bird>();
    // The component keeps the mesh filter rather than the object, because take-off replaces the
    // sitting mesh in it with flyingMesh.
    bird->bodyMeshFilter =
        AddPart(root, Model::Of("Bird", DrawBody, body, wings, false), kZero)->GetComponent<MeshFilter>();
    bird->flyingMesh = Model::Of("Bird", DrawBody, body, wings, true).SharedMesh();
    // The wings are mounted 0.15 m to either side, with the side argument matching the sign of x.
    bird->leftWing = AddPart(root, Model::Of("Wing", DrawWing, wings, -1.0f), {-0.15f, 0.22f, 0});
    bird->rightWing = AddPart(root, Model::Of("Wing", DrawWing, wings, 1.0f), {0.15f, 0.22f, 0});
    bird->lifetime = 5;
    bird->yTakeOffAngleVariance = 35;
    bird->defaultXZTakeOffAngle = -30;
    bird->xzTakeOffAngleVariance = 12;
    bird->takeOffSpeed = 11;
    bird->accel = 9;
    bird->squashFactor = 0.2f;
    bird->minWingAngle = -50;
    bird->maxWingAngle = 35;
    return root;
}

}  // namespace

void Birds::operator()(LevelScene& scene) const {
    // The flocks share one template, which is built from this dressing's colours.
    const auto prefab = scene.Shared<SceneObject>("Bird", [&] { return BirdTemplate(body, wings); });
    for (float z : places) {
        // A flock can come out with any number of birds, even none, so each place has two.
        for (float side : {-1.0f, 1.0f}) {
            // On a road 12 m wide the two flocks centre 2 m to either side and spread 12 / 7 = 1.7
            // m, so they cover about 0.3 to 3.7 m from the centre: inside the road's edge at 6 m,
            // and without overlapping. They are also 2 m apart along the road.
            const Vec3 position = scene.RoadPoint(z + side, side * scene.description.road.width / 6, kFlockHeight);
            const auto flock = scene.Add("Flock", position)->AddComponent<BirdFlock>();
            flock->radius = scene.description.road.width / 7;
            flock->maxCount = 7;
            flock->birdPrefab = prefab->GetComponent<Bird>();
            // The rays look for the ground layer only, so birds don't settle on a car or a prop
            // that is in the way.
            flock->raycastMask = MaskOf(kGroundLayer);
        }
    }
}

}  // namespace vantrel
