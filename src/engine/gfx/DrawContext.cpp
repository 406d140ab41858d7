#include "engine/gfx/DrawContext.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/gfx/GlProgram.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/platform/Screen.h"

namespace vantrel {
namespace {

const PropertyId kView = "_View";
const PropertyId kProjection = "_Projection";
const PropertyId kViewProjection = "_ViewProjection";
const PropertyId kCameraPosition = "_CameraPosition";
const PropertyId kScreenSize = "_ScreenSize";
const PropertyId kObjectToWorld = "_ObjectToWorld";
const PropertyId kNormalToWorld = "_NormalToWorld";

/// A software renderer transforms and bins on the calling thread, and its rasterising threads idle until a flush.
/// Flushing this often lets both work at once. A tiled GPU would instead store and reload its target each time.
constexpr int64_t kTrianglesPerFlush = 5000;

DrawContext* current = nullptr;

void Trace(const Shader& shader, const Shader::Variant& variant, const Handle<RenderTexture>& target) {
    const Handle<PipelineStateCollection> collection = PipelineStateCollection::Tracing();
    if (!collection) return;
    const RenderTextureDesc desc = target ? target->Desc() : RenderTextureDesc();
    collection->Add(shader, variant, desc.format, desc.depthBits);
}

}  // namespace

DrawContext::DrawContext() {
    current = this;
    Gl::Initialize();
    DescribeStreamVertices();
    SetView({});
}

DrawContext::~DrawContext() {
    current = nullptr;
    ShaderGlobals().Clear();
}

DrawContext& DrawContext::Current() {
    if (!current) throw std::logic_error("Graphics need a running engine.");
    return *current;
}

void DrawContext::DescribeStreamVertices() const {
    glBindVertexArray(streamVertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices.Get());
    Gl::PointAttribute(Gl::kPosition, 3, sizeof(DynamicVertex), offsetof(DynamicVertex, position));
    Gl::PointAttribute(Gl::kColor, 4, sizeof(DynamicVertex), offsetof(DynamicVertex, color));
    Gl::PointAttribute(Gl::kUv0, 2, sizeof(DynamicVertex), offsetof(DynamicVertex, uv));
    Gl::PointAttribute(Gl::kUv1, 2, sizeof(DynamicVertex), offsetof(DynamicVertex, uv1));
    Gl::PointAttribute(Gl::kCustom, 4, sizeof(DynamicVertex), offsetof(DynamicVertex, custom));
}

Vec2i DrawContext::TargetSize() const {
    const RenderTexture* target = viewState.target.Get();
    return target ? Vec2i(target->Width(), target->Height()) : Vec2i(Screen::Width(), Screen::Height());
}

void DrawContext::SetView(const ViewState& newView) {
    viewState = newView;
    viewProjection = viewState.projection * viewState.view;
    const Vec2 size = TargetSize();
    PropertyBlock& globals = ShaderGlobals();
    globals.SetMatrix(kView, viewState.view);
    globals.SetMatrix(kProjection, viewState.projection);
    globals.SetMatrix(kViewProjection, viewProjection);
    globals.SetVector(kCameraPosition, glm::inverse(viewState.view)[3]);
    globals.SetVector(kScreenSize, Vec4(size, 1.0f / size));
}

void DrawContext::BindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, viewState.target ? viewState.target->Framebuffer(viewState.cubeFace) : 0);
    const Vec2i size = TargetSize();
    glViewport(0, 0, size.x, size.y);
}

bool DrawContext::BeginDraw(const Handle<Material>& material, int pass, const PropertyBlock* properties,
                            const Mat4& matrix, bool instanced, ShadowLookups shadows) {
    if (!material || !material->GetShader()) return false;
    Shader& shader = *material->GetShader();
    const Shader::Variant variant{pass, material->KeywordMask(), instanced, debugViews, shadows};
    GlProgram* program = shader.Program(variant);
    if (!program) return false;

    ShaderGlobals().SetMatrix(kObjectToWorld, matrix);
    ShaderGlobals().SetMatrix(kNormalToWorld, Mat4(NormalMatrix(matrix)));
    if (!program->Bind({properties, material.Get()}, viewState.target.Get())) return false;
    BindTarget();
    Gl::Apply(shader.Source().passes[static_cast<size_t>(pass)].state);
    const Mat4& projection = viewState.projection;
    const bool mirrored = (glm::determinant(Mat3(matrix)) < 0) != (projection[0][0] * projection[1][1] < 0);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    Trace(shader, variant, viewState.target);
    return true;
}

void DrawContext::EndDraw(int64_t triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
    unflushedTriangles += triangles;
    if (!rasterisesInSoftware || unflushedTriangles < kTrianglesPerFlush) return;
    glFlush();
    unflushedTriangles = 0;
}

SubmitTimer::SubmitTimer() = default;

SubmitTimer::~SubmitTimer() {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    DrawContext::Current().stats.submitSeconds += spent.count();
}

Handle<Material> BuiltInMaterial(std::string_view shaderName) {
    return Resources::Shared<Material>(fmt::format("Material/{}", shaderName),
                                       [&] { return Create<Material>(shaderName); });
}

}  // namespace vantrel
