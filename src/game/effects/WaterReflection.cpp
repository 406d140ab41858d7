/*
 * In every late frame, moves a probe to the car, renders it and hands its cube map to the water's
 * material. The probe is an object of its own, made on enabling and released on disabling, and the
 * settings are copied to it before each render.
 */
#include "game/effects/WaterReflection.h"

#include "engine/gfx/Environment.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"

namespace vantrel {
namespace {

const PropertyId kReflectionCube("_ReflectionCube");
constexpr Vec3 kProbeOffset{0, 0.5f, 0};  ///< in the car's space

/// A probe sees the scene's sky, so for the moment that is made the camera's own.
void RenderUnderSkyOf(const Camera& camera, ReflectionProbe& probe) {
    const auto ownSky = camera.object().GetComponentInParent<Skybox>();
    const auto environment = Environment::Current();
    if (camera.clearFlags != CameraClearFlags::Skybox || !ownSky || !ownSky->material || !environment) {
        probe.RenderProbe();
        return;
    }
    // The environment is shared, so the swap lasts for the render alone and the scene's sky goes
    // back right after.
    const Handle<Material> sceneSky = std::exchange(environment->skybox, ownSky->material);
    probe.RenderProbe();
    environment->skybox = sceneSky;
}

}  // namespace

void WaterReflection::CacheWaterRenderer() {
    // Without a plane or a renderer the material is null, and `OnLateFrame` then renders nothing.
    const auto renderer = waterPlane ? waterPlane->object().GetComponentInChildren<Renderer>() : nullptr;
    waterMaterial = renderer ? renderer->MaterialInstance() : nullptr;
}

void WaterReflection::CreateProbe() {
    // Lets `OnLateFrame` call this each frame: it costs one test while the probe exists.
    if (probeObject) return;
    probeObject = Owned(SceneObject::Create("WaterReflectionProbe"));
    ReflectionProbe& probe = *probeObject->AddComponent<ReflectionProbe>();
    ApplySettings(probe);
    probe.clearFlags = CameraClearFlags::SolidColor;
    probe.backgroundColor = fallbackClearColor;
}

void WaterReflection::ApplySettings(ReflectionProbe& probe) const {
    probe.resolution = cubemapResolution;
    probe.size = probeSize;
    probe.cullingMask = reflectionLayers;
    probe.timeSlicingMode = timeSlicingMode;
}

// Reads the manager and its car unchecked; `OnLateFrame` calls it only after testing both.
Vec3 WaterReflection::GetProbePosition() {
    return GameManager::Instance()->car->transform().TransformPoint(kProbeOffset);
}

void WaterReflection::OnEnable() {
    CacheWaterRenderer();
    CreateProbe();
}

void WaterReflection::OnLateFrame() {
    CreateProbe();
    CacheWaterRenderer();
    const Handle<Camera> camera = Camera::Main();
    const auto game = GameManager::Instance();
    if (!waterMaterial || !camera || !game || !game->car) return;

    ReflectionProbe& probe = *probeObject->GetComponent<ReflectionProbe>();
    probe.transform().SetPosition(GetProbePosition());
    ApplySettings(probe);
    probe.clearFlags =
        camera->clearFlags == CameraClearFlags::Skybox ? CameraClearFlags::Skybox : CameraClearFlags::SolidColor;
    probe.backgroundColor = camera->backgroundColor;
    RenderUnderSkyOf(*camera, probe);
    // Until the probe has a texture, the material keeps the one it had.
    if (probe.CubeTexture()) waterMaterial->SetTexture(kReflectionCube, probe.CubeTexture());
}

void WaterReflection::OnDisable() {
    // Comes before the release, so that the material does not go on pointing at the released
    // probe's texture.
    if (waterMaterial) waterMaterial->SetTexture(kReflectionCube, nullptr);
    ReleaseProbe();
}

}  // namespace vantrel
