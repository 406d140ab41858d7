/// Routines that move or scale objects over game time, in world space. They are returned unstarted, with their own
/// copies of the lists, and throw DeadHandleError when they come to an object that is gone. The tweens that one has
/// started run on when it is stopped.
#pragma once

#include <functional>
#include <vector>

#include "common/HierarchyExtensions.h"
#include "engine/math/Easing.h"

namespace vantrel::Extensions {

using ObjectAction = std::function<void(SceneObject&)>;

/// Where a scaling that starts from the objects' present scales leads, and how.
struct ScaleTarget {
    float endScale = 1;
    float seconds = 0.5f;
    Ease ease = Ease::OutSine;
};

Routine ScaleCoroutine(SceneObjects objects, float startScale = 0, float endScale = 1, float seconds = 0.5f,
                       Ease ease = Ease::OutSine);
Routine ScaleCoroutine(SceneObjects objects, ScaleTarget target);

/// Spaces them evenly, the first along `secondAxis` and the next ones towards `firstAxis`. The axes' lengths count.
/// Each object's radius is the previous one's, changed by up to `radiusVariance`.
Routine DistributeAsCircleCoroutine(SceneObjects objects, Vec3 center, Vec3 firstAxis, Vec3 secondAxis,
                                    float radius = 0.15f, float radiusVariance = 0, float seconds = 0.5f,
                                    Ease ease = Ease::OutSine);

/// Ends one `secondsBetweenMove` after the last has arrived.
Routine MoveToPositionSequentiallyCoroutine(SceneObjects objects, Vec3 position, float secondsToReachPosition = 0.5f,
                                            float secondsBetweenMove = 0.1f, Ease ease = Ease::OutSine,
                                            ObjectAction onStartedMoving = {}, ObjectAction onReachedPosition = {});

/// Takes an equal share of `seconds` for each position: the first is where the transform is taken to be, and the last
/// share is a rest at the end. Frames that are longer than a share skip positions.
Routine MoveThroughPositionsListCoroutine(Handle<Transform> transform, std::vector<Vec3> positions, float seconds);

/// Runs until it is stopped. `speed` is in m/s.
Routine MoveForwardCoroutine(Handle<Transform> transform, float speed);

}  // namespace vantrel::Extensions
