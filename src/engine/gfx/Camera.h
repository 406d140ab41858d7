/// Cameras, and the components that go on them.
#pragma once

#include "engine/core/Owned.h"
#include "engine/gfx/Graphics.h"
#include "engine/scene/Component.h"

namespace vantrel {

class CommandList;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class CameraType { Game, Preview, Reflection };

/// Post-processing: implemented by a component on a camera's object, and applied in component order while enabled.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;

    /// Fills `destination` (none is the screen) from `source`, with `Graphics::Blit`.
    virtual void OnRenderImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) = 0;
    /// The same with anti-aliasing, which saves a camera the pass of its own after its last effect. An effect that
    /// cannot do that does nothing and answers false.
    virtual bool OnRenderSmoothedImage(const Handle<RenderTexture>& /*source*/,
                                       const Handle<RenderTexture>& /*destination*/) {
        return false;
    }
};

/// Gives the camera on or below its object a sky other than the scene's.
class Skybox : public EngineComponent {
public:
    Handle<Material> material;
};

/// Looks along its transform's forward axis. Enabled cameras render every frame, by rising `depth`. A screen point is
/// in pixels from the bottom left, a viewport point in 0..1; the z of either is the distance along the view, m.
class Camera : public EngineComponent {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height, m
    float nearClipPlane = 0.3f;  ///< m
    float farClipPlane = 1000;   ///< m; geometry is the cost of a frame, so end it where the fog is full
    float aspect = 0;            ///< width over height; 0 follows the target

    CameraClearFlags clearFlags = CameraClearFlags::Skybox;  ///< without a sky material, Skybox is SolidColor
    Color backgroundColor{0.2f, 0.3f, 0.47f};
    LayerMask cullingMask = kAllLayers;
    Handle<RenderTexture> targetTexture;  ///< none is the screen
    int targetFace = 0;                   ///< of a cube target
    float depth = 0;
    CameraType cameraType = CameraType::Game;
    bool isMain = true;                ///< whether `Main` may choose it
    bool antiAliasing = true;          ///< smooths edges after the image effects; 8-bit colour targets only
    bool depthTexture = false;         ///< makes "_CameraDepthTexture" for the image effects
    bool depthNormalsTexture = false;  ///< makes that and "_CameraDepthNormalsTexture"
    bool showsDebugDraw = false;

    /// The first enabled camera that draws to the screen and `isMain`, or none.
    static Handle<Camera> Main();
    /// The camera that is rendering, or none.
    static Handle<Camera> Current();
    /// The enabled cameras in the order in which they render.
    static std::vector<Handle<Camera>> All();
    /// Raised first when any camera renders, for the kernels that cull what it draws: they dispatch before anything is
    /// drawn for it, because a driver may have a kernel's memory barrier wait for all the drawing queued before it.
    static Event<Camera&>& OnCull();
    /// Raised after `OnCull`, just before the camera culls and renders.
    static Event<Camera&>& OnPreRender();

    /// An object outside the scenes with a disabled camera, for its matrices or to render on demand.
    static Owned<SceneObject> CreateHidden(std::string name);

    Vec2i PixelSize() const;
    float Aspect() const;
    /// World to view space (x right, y up, z forward), ignoring scale.
    Mat4 WorldToCameraMatrix() const;
    /// As the GPU takes it; it needs no conversion.
    Mat4 ProjectionMatrix() const;
    Frustum WorldFrustum() const;

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    /// The rays start on the near plane.
    Ray ViewportPointToRay(const Vec2& point) const;
    Ray ScreenPointToRay(const Vec2& point) const;

    /// Adds a draw to this camera's next render, culled and sorted with the renderers. Meant for `OnCull` and
    /// `OnPreRender`.
    void Submit(DrawCall call, const Bounds& worldBounds, int layer = 0, bool receiveShadows = true);
    /// Raises `OnCull` for this camera, and hands over what is submitted then, which its next render does not draw.
    std::vector<DrawCall> CullSubmissions();

    /// Renders now, enabled or not. `commands` run after everything else that it draws, under its matrices.
    void Render(const CommandList* commands = nullptr);

private:
    friend class CameraRenderer;

    struct Submission {
        DrawCall call;
        Bounds bounds;
        int layer;
    };

    void OnEnable() override;
    /// Half the width and height of what the camera sees at a distance along its view.
    Vec2 HalfExtentsAt(float distance) const;

    Transient<std::vector<Submission>> submissions;
};

}  // namespace vantrel
