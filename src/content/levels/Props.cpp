#include "content/levels/Props.h"

#include "content/levels/LevelScene.h"
#include "dorvan/terrain/GPUTerrainObjectPlacer.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "rendering/shadows/StaticShadowCaster.h"

namespace vantrel {

Handle<SceneObject> Prop::AddTo(const LevelScene& scene) const {
    const Quat heading = scene.RoadHeading(z) * Euler(0, yaw, 0);
    Handle<SceneObject> object;
    if (footing == Footing::Ground) {
        object = scene.AddOnGround(model.name, z, x, SignedAngle(kForward, heading * kForward, kUp));
        object->GetComponent<Dorvan::GPUTerrainObjectPlacer>()->heightOffset = lift;
    } else {
        object = scene.Add(model.name, scene.RoadPoint(z, x, lift), heading);
    }
    object->transform().SetLocalScale(Vec3(scale));
    MeshRenderer::AddTo(*object, model.SharedMesh(), Model::SharedMaterial());
    object->AddComponent<StaticShadowCaster>();
    if (solid) object->AddComponent<MeshCollider>()->SetSharedMesh(model.SharedMesh());
    return object;
}

void Props::operator()(LevelScene& scene) const {
    for (const Prop& prop : props) prop.AddTo(scene)->SetLayer(layer);
}

}  // namespace vantrel
