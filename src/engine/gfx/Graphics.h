/// Drawing, at once, into the active render target.
#pragma once

#include <optional>
#include <span>

#include "engine/core/Event.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ShadowLookups.h"

namespace vantrel {

/// One draw, written with designated initialisers: `{.mesh = quad, .material = stamp, .instanceCount = 40}`. Without a
/// material, or with a submesh or a pass that does not exist, nothing is drawn.
struct DrawCall {
    const PropertyBlock& Properties() const { return sharedProperties ? *sharedProperties : properties; }

    Handle<Mesh> mesh;  ///< none for a procedural draw, whose shader makes `vertexCount` vertices from `gl_VertexID`
    Handle<Material> material;
    Mat4 matrix;  ///< object to world
    int subMesh = 0;
    int pass = 0;
    PropertyBlock properties;
    /// When set, read in place of `properties`: a renderer's own block, which then need not be copied for each draw.
    const PropertyBlock* sharedProperties = nullptr;
    int vertexCount = 0;
    int instanceCount = 1;               ///< copies that the shader tells apart by `gl_InstanceID`
    std::vector<Mat4> instanceMatrices;  ///< when not empty, one copy at each, in place of `matrix` and `instanceCount`
    /// When set, copy i reads record i of this buffer, which a kernel may have written, as up to 16 unsigned words:
    /// four to each of `inRecord0`..`inRecord3` (shaders/include/Transforms.glsl), the rest in the last.
    Handle<ComputeBuffer> instanceRecords;
    /// When set, the counts come from this buffer: index count, instance count, first index, base vertex and 0; for a
    /// procedural draw vertex count, instance count, first vertex and 0.
    Handle<ComputeBuffer> indirectArguments;
    int argumentsOffset = 0;  ///< bytes
    /// For one copy of a mesh: leaves out the parts that the current view does not see, and draws each of the others
    /// with only the shadow look-ups that can find something there.
    bool cullClusters = false;
    ShadowLookups shadows = ShadowLookups::All;  ///< at most
};

/// A vertex of geometry that is made anew for every draw.
struct DynamicVertex {
    Vec3 position;
    Color color = kWhite;
    Vec2 uv;
    Vec2 uv1;
    Vec4 custom;
};

enum class Topology { Triangles, Lines };

/// A draw of such geometry: the canvas, particles, lines.
struct GeometryDraw {
    std::span<const DynamicVertex> vertices;
    std::span<const uint32_t> indices;  ///< empty: the vertices in order
    Handle<Material> material;
    Mat4 matrix;
    int pass = 0;
    const PropertyBlock* properties = nullptr;
    Topology topology = Topology::Triangles;
};

struct GraphicsStats {
    int drawCalls = 0;
    int64_t triangles = 0;  ///< submitted, not counting indirect draws
    int dispatches = 0;
    int64_t vertexBytesUploaded = 0;  ///< of meshes
    int64_t indexBytesUploaded = 0;   ///< of meshes
    /// Wall time spent handing draws, clears and kernels to the renderer, s. A software renderer shades the vertices
    /// and runs the kernels in that time.
    double submitSeconds = 0;
    /// The part of it before the cameras drew: the passes that frame updates render, such as shadow maps.
    double submitSecondsBeforeCameras = 0;
};

namespace Graphics {

/// None is the screen, which has no depth buffer.
void SetRenderTarget(const Handle<RenderTexture>& target, int cubeFace = 0);
Handle<RenderTexture> ActiveTarget();
/// Clears the colour if one is given, and the depth if asked.
void Clear(const std::optional<Color>& color, bool depth = true);

/// View space has x right, y up and z forward; clip space runs from -1 to 1 on every axis.
void SetViewProjection(const Mat4& view, const Mat4& projection);

void Draw(const DrawCall& call);
void DrawGeometry(const GeometryDraw& draw);

/// Covers `destination` (none is the screen) with `source`, which the material's pass reads as "_MainTex"; without a
/// material it is copied. `destination` stays the active target.
void Blit(const Handle<Texture>& source, const Handle<RenderTexture>& destination,
          const Handle<Material>& material = nullptr, int pass = 0);

/// Raised each drawn frame after the cameras, with the screen as the target and world space in screen pixels.
Event<>& OnDrawOverlay();

/// While off, frames draw no cameras, overlay or probes, which makes a simulation fast. Kernels, explicit draws,
/// `Camera::Render` and `CaptureScreen` still work.
void SetDrawingEnabled(bool enabled);
bool IsDrawingEnabled();

/// While on, shaders are compiled with DEBUG_VIEWS defined, so that their diagnostic views cost nothing otherwise.
void SetDebugViewsEnabled(bool enabled);

/// Draws the cameras and the overlay as things stand now, and returns the screen as RGB8.
Bitmap CaptureScreen();

/// Waits until the GPU has done all that it was given.
void Finish();

/// The work submitted since this frame began.
const GraphicsStats& Stats();

}  // namespace Graphics
}  // namespace vantrel
