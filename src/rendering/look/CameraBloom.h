#pragma once

#include "engine/gfx/Camera.h"

namespace vantrel {

/// Spreads a soft glow around whatever its camera sees brighter than the threshold.
class CameraBloom : public Component, public ImageEffect {
public:
    float threshold = 1.2f;      ///< brightness, where white is 1
    float intensity = 0.8f;      ///< 0 or less switches the effect off
    int downsample = 2;          ///< the glow is computed at the image's size halved this many times
    Handle<Shader> bloomShader;  ///< none is "Hidden/Bloom"

    void OnRenderImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) override;
    bool OnRenderSmoothedImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) override;

private:
    void OnEnable() override;
    void OnDisable() override { bloomMaterial.Reset(); }
    bool Glows() const { return bloomMaterial && intensity > 0; }
    void Apply(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination);

    Owned<Material> bloomMaterial;
};

}  // namespace vantrel
