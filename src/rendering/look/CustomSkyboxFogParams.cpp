/*
 * Publishes fog range and sky colours when enabled, started or edited, and resets the fog
 * multiplier to 1 before a camera renders.
 */
#include "rendering/look/CustomSkyboxFogParams.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Environment.h"

namespace vantrel {
namespace {

/// An authoring view may have thinned the fog.
void RestoreFullFog() {
    ShaderGlobals().SetFloat("_FogEditorMultiplier", 1);
}

}  // namespace

void CustomSkyboxFogParams::UpdateShaderGlobals() const {
    // The defaults give a ramp from 35 - 15 = 20 m to 35 m; a ramp longer than the visible
    // distance starts at 0.
    const float fogStart = std::max(visibleDistance - fogDistance, 0.0f);
    Atmosphere{fogStart, visibleDistance, skyTopColor, skyHorizonColor, skyBottomColor}.Publish();
}

void CustomSkyboxFogParams::OnWake() {
    if (Time::IsPlaying()) RestoreFullFog();
}

void CustomSkyboxFogParams::OnEnable() {
    Camera::OnPreRender().Add(this, &CustomSkyboxFogParams::OnCamPreRender);
    UpdateShaderGlobals();
}

void CustomSkyboxFogParams::OnDisable() {
    // Undoes the registration in OnEnable, so the camera event no longer calls a disabled
    // component.
    Camera::OnPreRender().RemoveAll(this);
    RestoreFullFog();
}

void CustomSkyboxFogParams::OnCamPreRender(Camera& /*camera*/) {
    RestoreFullFog();
}

}  // namespace vantrel
