/*
 * Floats models beside the road and keeps each one moving with a single component: a Spinner where
 * it has any spin, otherwise a Swayer.
 */
#include "content/levels/MovingProps.h"

#include "content/levels/LevelScene.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Random.h"
#include "rendering/scenery/Spinner.h"
#include "rendering/scenery/Swayer.h"

namespace vantrel {

void MovingProps::operator()(LevelScene& scene) const {
    RandomStream random;
    for (const MovingProp& prop : props) {
        Vec3 position = scene.RoadPoint(prop.z, prop.x);
        // A set `level` replaces the road's height: at level -2, a height of 0.5 gives y = -1.5.
        position.y = level.value_or(position.y) + prop.height;
        const auto object =
            scene.Add(prop.model.ObjectName(), position, scene.RoadHeading(prop.z) * Euler(prop.angles));
        object->SetLayer(kBackdropLayer);
        object->transform().SetLocalScale(Vec3(prop.scale));
        MeshRenderer::AddTo(*object, prop.model.SharedMesh(), Model::SharedMaterial())->receiveShadows = false;

        if (prop.spin != kZero) {
            const auto spinner = object->AddComponent<Spinner>();
            // Length and direction are split: (0, 30, 40) turns at 50 deg/s about (0, 0.6, 0.8).
            spinner->axis = Normalized(prop.spin);
            spinner->speed = Length(prop.spin);
        } else {
            const auto swayer = object->AddComponent<Swayer>();
            swayer->amplitude = prop.rock;
            // Random timing keeps neighbours from rocking in step.
            swayer->period = random.Range(3.0f, 4.5f);
            swayer->phase = random.Value();
        }
    }
}

}  // namespace vantrel
