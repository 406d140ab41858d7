/*
 * Picks the environment in force and writes its light and air to the shader globals. Environments
 * add themselves to a list when they are enabled, and reading the list drops those no longer
 * active, so the last entry left is the current one. Publish reads it afresh on each call and
 * falls back to defaults for what is absent.
 */
#include "engine/gfx/Environment.h"

#include "engine/gfx/EnabledList.h"

namespace vantrel {
namespace {

constexpr Vec3 kDefaultSunDirection{-0.48f, 0.8f, -0.36f};

EnabledList<Environment> enabledEnvironments;

void PublishLighting(const Vec3& toSun, const Color& sun, const Color& ambientSky, const Color& ambientGround) {
    PropertyBlock& globals = ShaderGlobals();
    globals.SetVector("_SunDirection", toSun);
    globals.SetColor("_SunColor", sun);
    globals.SetColor("_AmbientSkyColor", ambientSky);
    globals.SetColor("_AmbientGroundColor", ambientGround);
}

}  // namespace

void Atmosphere::Publish() const {
    PropertyBlock& globals = ShaderGlobals();
    globals.SetFloat("_FogStart", fogStart);
    globals.SetFloat("_FogEnd", fogEnd);
    // The floor avoids a division by zero. Fog from 100 to 300 gives 1/200 = 0.005, while equal
    // ends give 10000, which is almost a hard edge.
    globals.SetFloat("_FogRcpRange", 1 / std::max(fogEnd - fogStart, 0.0001f));
    globals.SetColor("_SkyboxTopColor", skyTop);
    globals.SetColor("_SkyboxHorizonColor", skyHorizon);
    globals.SetColor("_SkyboxBottomColor", skyBottom);
}

Handle<Environment> Environment::Current() {
    const std::vector<Handle<Environment>>& all = enabledEnvironments.Members();
    return all.empty() ? nullptr : all.back();
}

Handle<Light> Environment::Sun() {
    return Current() ? Current()->sun : nullptr;
}

void Environment::Publish() {
    const Handle<Environment> current = Current();
    const Handle<Light> light = Sun();
    // A missing light gives the default sun, but one that exists and is switched off gives black.
    // Turning a scene's sun off therefore darkens it instead of bringing the default back.
    const Color sunColor = !light                        ? Light::kDefaultColor.Scaled(Light::kDefaultIntensity)
                           : light->IsActiveAndEnabled() ? light->color.Scaled(light->intensity)
                                                         : kBlack;
    // The shaders get the direction towards the sun, the reverse of the way the light shines.
    PublishLighting(light ? -light->transform().Forward() : kDefaultSunDirection, sunColor,
                    current ? current->ambientSky : kDefaultAmbientSky,
                    current ? current->ambientGround : kDefaultAmbientGround);
    // Without an atmosphere, the fog and sky globals keep their last values.
    if (current && current->atmosphere) current->atmosphere->Publish();
}

void Environment::OnEnable() {
    enabledEnvironments.Add(*this);
}

}  // namespace vantrel
