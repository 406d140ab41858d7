#include "content/levels/LevelBuilder.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Environment.h"

namespace vantrel {
namespace {

void AddEnvironment(LevelScene& scene) {
    const SkyStyle& sky = scene.description.sky;
    const auto sun = scene.Add("Sun", kZero, Euler(sky.sunElevation, sky.sunBearing + 180, 0))->AddComponent<Light>();
    sun->color = sky.sun;
    sun->intensity = sky.sunIntensity;

    const auto object = scene.Add("Sky");
    scene.environment = object->AddComponent<Environment>();
    scene.environment->sun = sun;
    scene.environment->ambientSky = sky.ambientSky;
    scene.environment->ambientGround = sky.ambientGround;
    scene.environment->skybox = Create<Material>(sky.shader, "Sky");
    scene.environment->atmosphere = Atmosphere{sky.fogStart, sky.fogEnd, sky.top, sky.horizon, sky.bottom};
}

}  // namespace

void LevelSteps::AddLighting(LevelScene& scene) {
    AddEnvironment(scene);
}

void LevelSteps::AddCamera(LevelScene& scene) {
    const SkyStyle& sky = scene.description.sky;
    const auto object = scene.Add("Camera");
    scene.camera = object->AddComponent<Camera>();
    scene.camera->fieldOfView = 66;
    scene.camera->nearClipPlane = 0.5f;
    scene.camera->farClipPlane = sky.fogEnd;
}

}  // namespace vantrel
