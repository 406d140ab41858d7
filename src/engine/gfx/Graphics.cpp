/*
 * Draws, clears and copies go straight to OpenGL through the current DrawContext, which holds the
 * view, the shared streaming buffers and the statistics. Draw turns away calls with nothing to
 * show, then either hands a mesh to the cluster path or binds a vertex array and issues a single
 * indirect, indexed or plain draw. BeginDraw comes before the GL call and may refuse the draw;
 * CountDraw comes after it and ends the draw with its triangle count. Blit is built on
 * SetRenderTarget and Draw, so it leaves its destination as the active target.
 */
#include "engine/gfx/Graphics.h"

#include "engine/core/Log.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/GpuMesh.h"
#include "engine/gfx/GraphicsSystem.h"
#include "engine/gfx/ShadowReach.h"
#include "engine/platform/Screen.h"

namespace vantrel::Graphics {
namespace {

const PropertyId kMainTex = "_MainTex";

// Three corners make a triangle, and a remainder is dropped: 36 corners in 40 copies count as 12 *
// 40 = 480. The cast comes before the multiplication, so that the product is formed in 64 bits.
void CountDraw(size_t triangleCorners, int instances = 1) {
    DrawContext::Current().EndDraw(static_cast<int64_t>(triangleCorners / 3) * instances);
}

void DrawIndirect(const DrawCall& call) {
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, call.indirectArguments->GlBuffer());
    // With a buffer bound to GL_DRAW_INDIRECT_BUFFER, GL reads this pointer as a byte offset into
    // it.
    const void* arguments = Gl::Offset(static_cast<size_t>(call.argumentsOffset));
    if (call.mesh) {
        glDrawElementsIndirect(GL_TRIANGLES, call.mesh->Gpu().IndexType(), arguments);
    } else {
        glDrawArraysIndirect(GL_TRIANGLES, arguments);
    }
    // The real counts are in the buffer and are not read back, so the draw ends with no triangles
    // to its name.
    CountDraw(0);
}

void DrawRange(const GpuMesh& mesh, const GpuMesh::Range& range, int instances = 1) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), mesh.IndexType(), mesh.IndexOffset(range),
                            instances);
    CountDraw(range.count, instances);
}

/// Draws do not nest, so one list of runs serves them all, and its room is kept from frame to frame.
std::vector<GpuMesh::Run>& VisibleRuns(const DrawCall& call) {
    static std::vector<GpuMesh::Run> runs;
    const Mat4 objectToClip = DrawContext::Current().ViewProjection() * call.matrix;
    const auto shadowsOn = [&](const Bounds& cluster) {
        // ShadowReach gets the cluster's box in world space; the minimum keeps a cluster from
        // using more look-ups than the call allows.
        return std::min(call.shadows, ShadowReach::NeededFor(cluster.Transformed(call.matrix)));
    };
    call.mesh->Gpu().Visible(call.subMesh, objectToClip, call.mesh->LocalBounds(), shadowsOn, runs);
    // Within equal look-ups the runs come from near to far. Materials past the opaque queues get
    // the reverse, so that what lies behind is drawn before what blends over it.
    if (call.material->renderQueue > RenderQueue::kLastOpaque) std::ranges::reverse(runs);
    return runs;
}

void DrawClusters(const DrawCall& call) {
    const GpuMesh& mesh = call.mesh->Gpu();
    std::optional<ShadowLookups> bound;
    for (const GpuMesh::Run& run : VisibleRuns(call)) {
        // `bound` starts empty and so differs from the first run, which therefore begins a draw.
        // Later runs begin another only when their look-ups change: runs that need A, A, B begin
        // two.
        if (std::exchange(bound, run.shadows) != run.shadows) {
            if (!DrawContext::Current().BeginDraw(call.material, call.pass, &call.Properties(), call.matrix, false,
                                                  run.shadows))
                return;
            mesh.Bind();
        }
        DrawRange(mesh, run);
    }
}

bool HasGeometry(const DrawCall& call) {
    if (!call.mesh) return call.vertexCount > 0 || call.indirectArguments;
    // The range test must come first, because Mesh::IndexCount throws for a submesh that does not
    // exist.
    return call.subMesh >= 0 && call.subMesh < call.mesh->SubMeshCount() && call.mesh->IndexCount(call.subMesh) > 0;
}

}  // namespace

void SetRenderTarget(const Handle<RenderTexture>& target, int cubeFace) {
    DrawContext& context = DrawContext::Current();
    context.SetView({target, cubeFace, context.View().view, context.View().projection});
}

Handle<RenderTexture> ActiveTarget() {
    return DrawContext::Current().View().target;
}

void SetViewProjection(const Mat4& view, const Mat4& projection) {
    // Starts from a copy of the current state, so the target and its cube face stay as they are.
    ViewState state = DrawContext::Current().View();
    state.view = view;
    state.projection = projection;
    DrawContext::Current().SetView(state);
}

void Clear(const std::optional<Color>& color, bool depth) {
    const SubmitTimer timer;
    DrawContext::Current().BindTarget();
    // glClear obeys the write masks and the scissor test, so state left by an earlier draw could
    // hold back part of the clear.
    Gl::Apply({});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Draw(const DrawCall& call) {
    const SubmitTimer timer;
    DrawContext& context = DrawContext::Current();
    const bool hasMatrices = !call.instanceMatrices.empty();
    // Matrices win over `instanceCount`: with three of them, three copies are drawn whatever the
    // count says.
    const int instances = hasMatrices ? static_cast<int>(call.instanceMatrices.size()) : call.instanceCount;
    if (instances < 1 || !call.material || !HasGeometry(call)) return;
    // A record of 24 bytes is 6 words and fits, feeding one input with four words and the next
    // with two; one of 18 bytes is not whole words and is refused.
    if (call.instanceRecords && !InstancedArrays::Fits(*call.instanceRecords)) {
        Log::Error(
            "[Graphics] Records of {} bytes cannot feed the instances of a draw: they hold up to 16 whole words.",
            call.instanceRecords->Stride());
        return;
    }
    // This path draws one copy of a mesh, so it reads no instance matrices, records or indirect
    // arguments.
    if (call.cullClusters) return DrawClusters(call);
    if (!context.BeginDraw(call.material, call.pass, &call.Properties(), call.matrix, hasMatrices, call.shadows))
        return;

    // Null records make InstancedArrays choose the array that reads matrices, so matrices also win
    // over records.
    const ComputeBuffer* records = hasMatrices ? nullptr : call.instanceRecords.Get();
    // The cached vertex arrays go on pointing at this one buffer, so each draw has only to replace
    // its contents.
    if (hasMatrices) Gl::Stream(context.instanceMatrices, std::as_bytes(std::span(call.instanceMatrices)));
    if (hasMatrices || records) {
        if (call.mesh) {
            call.mesh->Gpu().BindInstanced(records, context.instanceMatrices);
        } else {
            // The shader makes its own vertices here, so there are no per-vertex inputs to
            // describe.
            context.emptyInstanced.Bind(records, context.instanceMatrices, [] {});
        }
    } else if (call.mesh) {
        call.mesh->Gpu().Bind();
    } else {
        glBindVertexArray(context.emptyVertexArray.Get());
    }
    if (call.indirectArguments) {
        DrawIndirect(call);
    } else if (call.mesh) {
        DrawRange(call.mesh->Gpu(), call.mesh->Gpu().Whole(call.subMesh), instances);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, 0, call.vertexCount, instances);
        CountDraw(static_cast<size_t>(call.vertexCount), instances);
    }
}

void DrawGeometry(const GeometryDraw& draw) {
    const SubmitTimer timer;
    DrawContext& context = DrawContext::Current();
    if (draw.vertices.empty() || !context.BeginDraw(draw.material, draw.pass, draw.properties, draw.matrix, false))
        return;

    glBindVertexArray(context.streamVertexArray.Get());
    Gl::Stream(context.streamVertices, std::as_bytes(draw.vertices));
    const GLenum mode = draw.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES;
    // A quad of 4 vertices and 6 indices has 6 corners, which count as two triangles.
    const size_t corners = draw.indices.empty() ? draw.vertices.size() : draw.indices.size();
    if (draw.indices.empty()) {
        glDrawArrays(mode, 0, static_cast<GLsizei>(corners));
    } else {
        Gl::Stream(context.streamIndices, std::as_bytes(draw.indices));
        glDrawElements(mode, static_cast<GLsizei>(corners), GL_UNSIGNED_INT, nullptr);
    }
    // Lines add no triangles, but their draw must still be ended.
    CountDraw(mode == GL_TRIANGLES ? corners : 0);
}

void Blit(const Handle<Texture>& source, const Handle<RenderTexture>& destination, const Handle<Material>& material,
          int pass) {
    // Without a mesh, the material's shader has to place the three vertices itself so that their
    // triangle covers the target.
    DrawCall call{.material = material ? material : BuiltInMaterial("Hidden/Copy"), .pass = pass, .vertexCount = 3};
    // The source goes into the call's own block, so a shared material keeps its values.
    call.properties.SetTexture(kMainTex, source);
    SetRenderTarget(destination);
    Draw(call);
}

Event<>& OnDrawOverlay() {
    return DrawContext::Current().onDrawOverlay;
}

void SetDrawingEnabled(bool enabled) {
    DrawContext::Current().drawingEnabled = enabled;
}

bool IsDrawingEnabled() {
    return DrawContext::Current().drawingEnabled;
}

void SetDebugViewsEnabled(bool enabled) {
    DrawContext::Current().debugViews = enabled;
}

Bitmap CaptureScreen() {
    // Called directly rather than through GraphicsSystem::Render, which would skip the frame while
    // drawing is disabled.
    GraphicsSystem::DrawFrame();
    // A camera may have left its own framebuffer bound, and the pixels are to come from the
    // screen.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return Gl::ReadPixels(Screen::Width(), Screen::Height(), TextureFormat::RGB8);
}

void Finish() {
    glFinish();
}

const GraphicsStats& Stats() {
    // The reference is to the live counters, which BeginFrame sets back to zero; copy them to keep
    // a frame's figures.
    return DrawContext::Current().stats;
}

}  // namespace vantrel::Graphics
