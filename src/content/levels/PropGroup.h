/// Scenery that is placed by hand and never moves.
#pragma once

#include "content/levels/Scatter.h"

namespace vantrel {

class Material;
class SceneObject;

namespace Dorvan {
class GPUTerrainRendererCombiner;
}

/// Props that are merged into one renderer once they have come to rest, and cast baked shadows:
///
///     const PropGroup farm(scene, "Farm");
///     farm.Place(barn, 120, -24, 80, barn->LocalBounds());
///     farm.Add(*scene.AddAtRoad("Gate", 130, -8), gate);
class PropGroup {
public:
    PropGroup(const LevelScene& levelScene, std::string name);

    /// Has an object of the scene show the mesh, in its vertex colours unless a material is given. `solid` is the box
    /// that the car hits, in the model's space.
    void Add(SceneObject& object, const Handle<Mesh>& mesh, const std::optional<Bounds>& solid = {},
             const Handle<Material>& material = nullptr) const;
    /// The same on a new object that rests on the ground, `x` to the right of the road. The caller may scale it.
    Handle<SceneObject> Place(const Handle<Mesh>& mesh, float z, float x, float yaw = 0,
                              const std::optional<Bounds>& solid = {}) const;

private:
    const LevelScene& scene;
    Handle<Dorvan::GPUTerrainRendererCombiner> combiner;  ///< none in a level without ground, where nothing is merged
};

/// A wire or a rope that sags from post to post, and follows the posts when they come to rest.
struct Cable {
    Color color = Color::Hex(0x3A4256);
    float radius = 0.05f;  ///< m
    float sag = 0.8f;      ///< m

    /// `anchor` is where it is fastened, in each post's space.
    void Hang(const LevelScene& scene, const std::vector<Handle<SceneObject>>& posts, const Vec3& anchor) const;
};

}  // namespace vantrel
