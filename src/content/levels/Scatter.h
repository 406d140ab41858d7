/// Dressings that fill a level with copies of a few models: strewn over the ground, or in a row beside the road.
/// The copies are merged, culled in pieces and kept for the next retry, so all that they cost is their triangles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace vantrel {

struct LevelScene;
class Mesh;
class SceneObject;

enum class RoadSide { Both, Left, Right };

/// How merged scenery is drawn.
struct SceneryLook {
    /// Beyond this it has sunk into the ground and costs nothing: about 70 for flowers, 140 for bushes; m.
    float drawDistance = kInfinity;
    bool castsShadows = true;
    float glow = 0;  ///< self-illumination; about 1 blooms
    float gloss = 0;
};

/// Strews models over the ground. Each stands upright, at a random turn and size:
///
///     Scatter{.name = "Woods",
///             .prototypes = {{.mesh = oak, .weight = 3, .tints = {kWhite, autumn}, .solid = Trunk(0.4f, 3)}, {pine}},
///             .spacing = 8,
///             .clumping = 0.5f,
///             .roadDistance = {12, 90}}(scene);
struct Scatter {
    struct Prototype {
        Handle<Mesh> mesh;  ///< shared and vertex-coloured, with its foot at the origin
        float weight = 1;   ///< how common it is among the others
        Vec2 scale{0.8f, 1.2f};
        std::vector<Color> tints{kWhite};  ///< each copy's colours are multiplied by one of these
        std::optional<Bounds> solid;       ///< the box that the car hits, in the model's space
    };

    std::string name;
    std::vector<Prototype> prototypes;

    float spacing = 6;     ///< at most one copy grows in a square of this side, m
    float density = 1;     ///< the share of those squares that have one
    float clumping = 0;    ///< about the share of the ground that is left as clearings
    float clumpSize = 30;  ///< m

    Vec2 roadDistance{10, 80};  ///< from the road's centre, m
    RoadSide side = RoadSide::Both;
    Vec2 along{-kInfinity, kInfinity};   ///< world z
    Vec2 height{-kInfinity, kInfinity};  ///< world y of the ground
    Vec2 slope{0, 30};                   ///< degrees
    /// Of the detail map's red, green and blue, added to `density`: -2 keeps off a mask; 1 over a density of 0, on it.
    Vec3 detailInfluence{-2.0f, 0, 0};

    float sink = 0.15f;  ///< how deep a copy of scale 1 stands in the ground, m
    SceneryLook look;

    void operator()(LevelScene& scene) const;
};

/// Stands copies of a model on the ground at even steps beside the road, their z axis along it: fences, lamps, avenues.
struct Row {
    std::string name;
    Handle<Mesh> mesh;
    float x = 9;                        ///< to the right of the road's centre, m
    Vec2 along{-kInfinity, kInfinity};  ///< world z
    float spacing = 12;                 ///< m
    float yaw = 0;
    float lean = 0;  ///< 0 upright, 1 square to the ground
    float sink = 0.1f;
    std::optional<Bounds> solid;
    SceneryLook look;

    void operator()(LevelScene& scene) const;
};

/// Gives an object the box that the car hits.
void AddSolid(SceneObject& object, const Bounds& solid);

/// The `solid` of a tree or a post.
inline Bounds Trunk(float radius, float height) {
    return {{0, height / 2, 0}, {radius, height / 2, radius}};
}

}  // namespace vantrel
