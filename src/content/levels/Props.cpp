/*
 * Stands models on the terrain or at the road's height. Prop::Place makes the posed object and its
 * collider, and its callers see to the drawing: AddTo with a separate renderer, Props through a
 * PropGroup.
 */
#include "content/levels/Props.h"

#include "content/levels/LevelScene.h"
#include "content/levels/PropGroup.h"
#include "dorvan/terrain/GPUTerrainObjectPlacer.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "rendering/scenery/Spinner.h"
#include "rendering/shadows/StaticShadowCaster.h"

namespace vantrel {

Handle<SceneObject> Prop::Place(const LevelScene& scene) const {
    const Quat heading = scene.RoadHeading(z) * Euler(0, yaw, 0);
    Handle<SceneObject> object;
    if (footing == Footing::Ground) {
        // The ground placement takes one angle, so the heading is reduced to a turn about the up
        // axis: a road at 30 degrees and a yaw of 170 give -160.
        object = scene.AddOnGround(model.ObjectName(), z, x, SignedAngle(kForward, heading * kForward, kUp));
        object->GetComponent<Dorvan::GPUTerrainObjectPlacer>()->heightOffset = lift;
    } else {
        object = scene.Add(model.ObjectName(), scene.RoadPoint(z, x, lift), heading);
    }
    object->transform().SetLocalScale(Vec3(scale));
    if (solid) object->AddComponent<MeshCollider>()->SetSharedMesh(model.SharedMesh());
    return object;
}

Handle<SceneObject> Prop::AddTo(const LevelScene& scene) const {
    auto object = Place(scene);
    MeshRenderer::AddTo(*object, model.SharedMesh(), Model::SharedMaterial());
    object->AddComponent<StaticShadowCaster>();
    return object;
}

void Props::operator()(LevelScene& scene) const {
    const PropGroup group(scene, "Props");
    // No solid box is passed, as Place has already added a collider where one is wanted.
    for (const Prop& prop : props) group.Add(*prop.Place(scene), prop.model.SharedMesh(), {}, Model::SharedMaterial());
}

void WindMachine::operator()(LevelScene& scene) const {
    // The rotor is the tower's child, so the tower's scale applies to it too: at scale 2, a hub at
    // height 10 sits 20 up.
    const auto object = SceneObject::Create(rotor.ObjectName(), tower.AddTo(scene));
    object->transform().SetLocalPosition(hub);
    MeshRenderer::AddTo(*object, rotor.SharedMesh(), Model::SharedMaterial());
    const auto spinner = object->AddComponent<Spinner>();
    spinner->axis = kForward;
    spinner->speed = speed;
}

}  // namespace vantrel
