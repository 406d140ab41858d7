#pragma once

#include "engine/scene/Instantiate.h"

namespace vantrel {

/// Puts an instance of an effect into the world for some seconds of game time. Without a template, nothing happens.
inline void SpawnTimedEffect(const Handle<SceneObject>& prefab, float seconds, const Vec3& position,
                             const Quat& rotation = kIdentity) {
    if (prefab) Destroy(Instantiate(prefab, position, rotation), seconds);
}

}  // namespace vantrel
