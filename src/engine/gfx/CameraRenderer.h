/*
 * Holds the state of a single render, which is built, run once through `Render` and then
 * destroyed. The work depends on its destructor, which returns the borrowed textures and the
 * current camera.
 */
#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawContext.h"

namespace vantrel {

class Renderer;

/// One render of one camera: culling, sorting, drawing and post-processing.
class CameraRenderer {
public:
    explicit CameraRenderer(Camera& renderingCamera);
    CameraRenderer(const CameraRenderer&) = delete;
    CameraRenderer& operator=(const CameraRenderer&) = delete;
    ~CameraRenderer();

    void Render(const CommandList* commands);

private:
    /// One material of a renderer, or a submitted draw.
    struct Item {
        // The first three fields are the sort keys, in order of weight.
        int queue = 0;
        int sortingOrder = 0;
        float distanceKey = 0;
        Renderer* renderer = nullptr;
        int subMesh = 0;
        // Points into `submissions`, which must not change while items exist. When it is null,
        // `renderer` is set instead.
        const DrawCall* call = nullptr;
    };

    bool SmoothsEdges() const;
    Handle<Material> SkyMaterial() const;
    std::vector<Item> CollectItems() const;
    void DrawScene(const Handle<RenderTexture>& target, int face);
    void ClearTarget() const;
    static void DrawItems(std::span<const Item> items);
    void PublishDepthTextures(const Handle<RenderTexture>& scene);
    void PostProcess(Handle<RenderTexture> image);
    Handle<RenderTexture> Borrow(TextureFormat format, int depthBits = 0);

    Camera& camera;
    Handle<Camera> outerCamera;
    // Saves the view when constructed, before `Render` changes it.
    ViewScope restoreView;
    std::vector<Handle<ImageEffect>> effects;
    std::vector<Camera::Submission> submissions;
    std::vector<Handle<RenderTexture>> borrowed;
};

}  // namespace vantrel
