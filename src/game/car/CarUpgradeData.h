/// The authored records of a car's tiers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

class CarWheel;
class Mesh;
class SceneObject;
class Transform;

/// The camera shot that shows off a new tier or rocket set.
struct CarUpgradeCameraData {
    std::vector<Handle<Transform>> targets;  ///< what the camera frames
    float yRot = 0;                          ///< degrees
    float xRot = 0;                          ///< degrees
    float lookXRot = 0;                      ///< degrees
    float distance = 0;                      ///< m
};

struct CarUpgradeData {
    std::string name;
    float groundSpeedDamping = 0;  ///< 1/s; the first tier's is not used
    std::vector<Handle<SceneObject>> enableObjects;
    Handle<CarWheel> wheelPrefab;  ///< optional
    Handle<Mesh> colliderMesh;
    CarUpgradeCameraData cameraData;
};

}  // namespace vantrel
