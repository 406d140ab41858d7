/*
 * Sets up rows of poles or pylons and hangs a pair of cables between them. The supports are
 * collected in order first, because Cable::Hang takes the whole row and joins it at the arms.
 */
#include "content/levels/Cableways.h"

#include "content/levels/LevelScene.h"
#include "content/levels/PropGroup.h"
#include "content/levels/Props.h"
#include "content/models/Buildings.h"

namespace vantrel {

void PowerLine::operator()(LevelScene& scene) const {
    const PropGroup group(scene, "PowerLine");
    std::vector<Handle<SceneObject>> posts;
    for (const Vec2& place : poles) {
        const Prop pole{Models::PowerPole(), place.x, place.y};
        // The pole's collision box is a slim trunk, so a car can pass under the arms.
        group.Add(*posts.emplace_back(pole.Place(scene)), pole.model.SharedMesh(), Trunk(0.3f, 12));
    }
    const Cable cable{.radius = 0.07f, .sag = 1.5f};
    for (float side : {-1.0f, 1.0f}) cable.Hang(scene, posts, Models::kPowerPoleArm * Vec3(side, 1, 1));
}

void SkiLift::operator()(LevelScene& scene) const {
    constexpr float kHalfSpan = 15, kFarPylon = 46;  // m
    std::vector<Handle<SceneObject>> pylons;
    // The pylons must be listed from one side to the other, since the cable follows this order.
    for (float x : {-kFarPylon, -kHalfSpan, kHalfSpan, kFarPylon}) {
        // The span over the road is level, so that the cabins can be hung before the terrain exists.
        const auto footing = std::abs(x) > kHalfSpan ? Prop::Footing::Ground : Prop::Footing::Road;
        pylons.push_back(Prop{Models::LiftPylon(), z, x, 0, 1, footing}.AddTo(scene));
    }
    const Vec3 arm = Models::kLiftPylonArm;
    for (float side : {-1.0f, 1.0f}) Cable{.radius = 0.09f, .sag = 0.15f}.Hang(scene, pylons, arm * Vec3(1, 1, side));

    for (std::size_t i = 0; i < cabins.size(); ++i) {
        // The shares are symmetric about the road: two cabins come to x = -6.25 and 6.25, and a
        // single one to 0. With no cabins the loop doesn't run.
        const float x = Lerp(-kHalfSpan, kHalfSpan, (static_cast<float>(i) + 0.7f) / (std::ssize(cabins) + 0.4f));
        const float side = i % 2 == 0 ? -1 : 1;
        // Using the same side and arm as the cables puts the cabin right under one of them; the
        // cables' small sag keeps the match close along the span.
        Prop{Models::Gondola(cabins[i]), z + side * arm.z, x, 0, 1, Prop::Footing::Road, arm.y - 0.1f}.AddTo(scene);
    }
}

}  // namespace vantrel
