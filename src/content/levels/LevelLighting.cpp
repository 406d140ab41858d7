/*
 * Sets up the light, the sky, the fog, two kinds of shadow map and the main camera from the
 * description's sky. The end of the fog is also the camera's far plane, so that things are cut off
 * only where the fog has closed. The environment, the baked shadow map and the camera are kept in
 * the scene, where the run controller and its camera rig pick them up.
 */
#include "content/levels/LevelBuilder.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Environment.h"
#include "rendering/look/CameraBloom.h"
#include "rendering/look/CustomSkyboxFogParams.h"
#include "rendering/shadows/DynamicShadowMap.h"
#include "rendering/shadows/StaticShadowMap.h"

namespace vantrel {
namespace {

constexpr float kKeyframeSpacing = 80;  ///< m
constexpr float kFirstKeyframe = 30;    ///< m

void AddEnvironment(LevelScene& scene) {
    const SkyStyle& sky = scene.description.sky;
    // The bearing tells where the sun stands, and the light shines the other way, hence the half
    // turn: -132 becomes 48.
    const auto sun = scene.Add("Sun", kZero, Euler(sky.sunElevation, sky.sunBearing + 180, 0))->AddComponent<Light>();
    sun->color = sky.sun;
    sun->intensity = sky.sunIntensity;

    const auto object = scene.Add("Sky");
    scene.environment = object->AddComponent<Environment>();
    scene.environment->sun = sun;
    scene.environment->ambientSky = sky.ambientSky;
    scene.environment->ambientGround = sky.ambientGround;
    scene.environment->skybox = Create<Material>(sky.shader, "Sky");

    const auto fog = object->AddComponent<CustomSkyboxFogParams>();
    fog->visibleDistance = sky.fogEnd;
    // This is the length of the fade, not where it starts: 300 - 130 gives 170 m.
    fog->fogDistance = sky.fogEnd - sky.fogStart;
    fog->skyTopColor = sky.top;
    fog->skyHorizonColor = sky.horizon;
    fog->skyBottomColor = sky.bottom;
}

void AddShadowMaps(LevelScene& scene) {
    const auto object = scene.Add("Shadows");

    scene.staticShadows = object->AddComponent<StaticShadowMap>();
    StaticShadowMap& baked = *scene.staticShadows;
    baked.autoBakeOnStart = false;
    baked.worldSize = 220;
    // Under half a metre a texel, which softens the filtered shadows of trees a little against 768 texels a side: every
    // tile of a level takes its memory while the level is played.
    baked.mapResolution = 512;
    baked.fadeRange = 35;
    baked.bias = 0.0006f;
    baked.tileOverlap = 0.5f;
    baked.shadowStrength = 0.85f;
    // With the finish at z = 600 the keyframes stand at 30, 110 and so on up to 670, nine in all.
    // The last one is at the finish or less than one spacing beyond it, so the shadows do not stop
    // short of it.
    for (float z = kFirstKeyframe; z < scene.description.Length() + kKeyframeSpacing; z += kKeyframeSpacing) {
        const auto keyframe = SceneObject::Create("Keyframe", object);
        keyframe->transform().SetPosition(scene.RoadPoint(z));
        baked.keyframes.emplace_back(&keyframe->transform());
    }

    const auto moving = object->AddComponent<DynamicShadowMap>();
    moving->mapResolution = 1024;
    moving->shadowDistance = 20;
    moving->bias = 0.001f;
    moving->cameraForwardCenterOffset = 8;
    // Taken from the baked map, so that moving and still things cast equally dark shadows.
    moving->shadowStrength = baked.shadowStrength;
}

}  // namespace

void LevelSteps::AddLighting(LevelScene& scene) {
    AddEnvironment(scene);
    AddShadowMaps(scene);
}

void LevelSteps::AddCamera(LevelScene& scene) {
    const SkyStyle& sky = scene.description.sky;
    const auto object = scene.Add("Camera");
    scene.camera = object->AddComponent<Camera>();
    scene.camera->fieldOfView = 66;
    scene.camera->nearClipPlane = 0.5f;
    scene.camera->farClipPlane = sky.fogEnd;
    object->AddComponent<CameraBloom>()->intensity = sky.bloom;
}

}  // namespace vantrel
