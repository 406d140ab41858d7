#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Camera;

/// Publishes a scene's fog range and sky gradient to the shaders. They stay in force after it is disabled.
class CustomSkyboxFogParams : public Component {
public:
    float visibleDistance = 35;  ///< where the fog is full, m
    float fogDistance = 15;      ///< length of the ramp before that, m
    Color skyTopColor = kWhite;
    Color skyHorizonColor{0.5f, 0.5f, 0.5f};
    Color skyBottomColor = kBlack;

    void UpdateShaderGlobals() const;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { UpdateShaderGlobals(); }
    void OnEdited() override { UpdateShaderGlobals(); }
    void OnDisable() override;
    void OnCamPreRender(Camera& camera);
};

}  // namespace vantrel
