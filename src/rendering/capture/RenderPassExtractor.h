#pragma once

#include "engine/gfx/Camera.h"

namespace vantrel {

/// An authoring tool on a camera: draws the scene's depth or its outlines, for image tools to work from. The pass goes
/// to a recorder's texture, to the screen, or to both.
class RenderPassExtractor : public Component, public ImageEffect {
public:
    enum class PassMode {
        InvertedDepth,     ///< white at the camera, black at its far plane
        GeometryOutline,   ///< black lines on white along silhouettes and creases
        CompositeOutline,  ///< those, and the edges of colours and shadows
    };

    PassMode passMode = PassMode::InvertedDepth;
    bool previewInGameView = false;               ///< shows the pass in place of the camera's image
    Handle<RenderTexture> recorderOutputTexture;  ///< optional; receives the pass at every render
    float lineThickness = 1;                      ///< px
    float depthSensitivity = 10;
    float normalSensitivity = 1;
    float shadowSensitivity = 1;  ///< to colour edges

    /// Asks the camera for the depth textures that the mode needs, and makes the mode's material.
    void InitializeMaterial();

    void OnRenderImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) override;

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { InitializeMaterial(); }
    void OnStart() override { InitializeMaterial(); }
    void OnEdited() override { InitializeMaterial(); }
    void OnDisable() override { mat.Reset(); }

    void RequestDepthTextures();
    void SetParameters() const;

    Handle<Camera> cam;
    Owned<Material> mat;
};

}  // namespace vantrel
