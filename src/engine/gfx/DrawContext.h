/// What the graphics layer keeps between draws.
#pragma once

#include <chrono>

#include "engine/gfx/Graphics.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/InstancedArrays.h"

namespace vantrel {

/// Where draws go, and from where they are seen.
struct ViewState {
    Handle<RenderTexture> target;
    int cubeFace = 0;
    Mat4 view;
    Mat4 projection;
};

/// Adds the wall time of its life to the frame's `GraphicsStats::submitSeconds`.
class SubmitTimer {
public:
    SubmitTimer();
    SubmitTimer(const SubmitTimer&) = delete;
    SubmitTimer& operator=(const SubmitTimer&) = delete;
    ~SubmitTimer();

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Lives as long as the graphics system.
class DrawContext {
public:
    DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;
    ~DrawContext();

    /// Throws when no engine is running.
    static DrawContext& Current();

    const ViewState& View() const { return viewState; }
    /// Also publishes the view to the shader globals.
    void SetView(const ViewState& newView);
    const Mat4& ViewProjection() const { return viewProjection; }

    /// Binds the target with its viewport.
    void BindTarget() const;
    /// Sets up everything but the vertices for a draw. False when there is nothing to draw with.
    bool BeginDraw(const Handle<Material>& material, int pass, const PropertyBlock* properties, const Mat4& matrix,
                   bool instanced, ShadowLookups shadows = ShadowLookups::All);
    /// Adds a draw to the statistics, and keeps a software rasteriser supplied with work.
    void EndDraw(int64_t triangles);
    /// Has the driver let go of everything that its last draws and dispatches used. It holds those objects, deleted
    /// ones among them, until later draws and dispatches bind others in their place, which may be never.
    void ReleaseDriverHolds();

    GraphicsStats stats;
    Event<> onDrawOverlay;
    bool drawingEnabled = true;
    bool debugViews = false;

    GlName emptyVertexArray = GlName::Generate(GlName::Kind::VertexArray);
    InstancedArrays emptyInstanced;  ///< for instances that are drawn without a mesh
    GlName streamVertexArray = GlName::Generate(GlName::Kind::VertexArray);
    GlName streamVertices = GlName::Generate(GlName::Kind::Buffer);
    GlName streamIndices = GlName::Generate(GlName::Kind::Buffer);
    GlName instanceMatrices = GlName::Generate(GlName::Kind::Buffer);

private:
    void DescribeStreamVertices() const;
    Vec2i TargetSize() const;

    ViewState viewState;
    Mat4 viewProjection;
    GlName idleKernel;  ///< a kernel and a drawing program that read and write nothing, made on first use
    GlName idleDrawing;
    bool rasterisesInSoftware = GraphicsDevice::IsSoftware();
    int64_t unflushedTriangles = 0;
};

/// Puts the target and the matrices back at the end of a scope.
class ViewScope {
public:
    ViewScope() = default;
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;
    ~ViewScope() { context.SetView(saved); }

private:
    DrawContext& context = DrawContext::Current();
    ViewState saved = context.View();
};

/// The shared material of one of the engine's own shaders.
Handle<Material> BuiltInMaterial(std::string_view shaderName);

}  // namespace vantrel
