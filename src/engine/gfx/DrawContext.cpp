/*
 * Keeps what draws share: the view, the streaming buffers, the statistics and the pointer to the
 * context in force. SetView stores a view and publishes its matrices; BeginDraw then picks the
 * program, binds its values, and sets the target and the fixed state. The caller issues the draw
 * itself and reports it through EndDraw. When a scene is vacated, an event handler has the context
 * empty its GL bindings and run two idle programs, so that the driver drops the objects of earlier
 * draws.
 */
#include "engine/gfx/DrawContext.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/gfx/GlProgram.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"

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

/// The old scene's textures and buffers are deleted by then, and the new scene has yet to take memory.
void ReleaseDriverHoldsOnVacating() {
    if (current) current->ReleaseDriverHolds();
}

// A driver applies only the kinds of binding that a program reads, so these read one of each, behind a branch that is
// never taken. Every binding is empty by then, and the driver lets go of everything that it held for other programs.
constexpr const char* kIdleKernel = R"(#version 310 es
layout(local_size_x = 1) in;
uniform int never;
uniform sampler2D sampled;
layout(r32f, binding = 0) writeonly uniform highp image2D written;
layout(std430, binding = 0) buffer Stored { float stored; };
void main() {
    if (never != 0) {
        stored = texture(sampled, vec2(0.0)).r;
        imageStore(written, ivec2(0), vec4(stored));
    }
})";
constexpr const char* kIdleVertices = R"(#version 310 es
uniform int never;
uniform highp sampler2D sampled;
void main() { gl_Position = never != 0 ? texture(sampled, vec2(0.0)) : vec4(0.0, 0.0, 0.0, 1.0); })";
constexpr const char* kIdlePixels = R"(#version 310 es
precision mediump float;
uniform sampler2D sampledByPixels;
out vec4 color;
void main() { color = texture(sampledByPixels, vec2(0.0)); })";

GlName LinkIdleProgram(std::initializer_list<std::pair<GLenum, const char*>> stages) {
    GlName program(GlName::Kind::Program, glCreateProgram());
    std::vector<GlName> shaders;
    for (const auto& [stage, text] : stages) {
        // The reference is good until the next stage is added, which may move the vector's
        // elements.
        GlName& shader = shaders.emplace_back(GlName::Kind::Shader, glCreateShader(stage));
        glShaderSource(shader.Get(), 1, &text, nullptr);
        glCompileShader(shader.Get());
        glAttachShader(program.Get(), shader.Get());
    }
    glLinkProgram(program.Get());
    // GL keeps a deleted shader alive while it is attached to a program. Detaching lets the
    // shaders go when the vector is destroyed on return.
    for (const GlName& shader : shaders) glDetachShader(program.Get(), shader.Get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
    // Compile results are not queried, because a stage that failed to compile also makes the link
    // fail and so ends up here.
    if (!linked) throw std::runtime_error("The driver does not link a program that does nothing.");
    return program;
}

GLint Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void Trace(const Shader& shader, const Shader::Variant& variant, const Handle<RenderTexture>& target) {
    const Handle<PipelineStateCollection> collection = PipelineStateCollection::Tracing();
    if (!collection) return;
    // The window has no descriptor, so draws to it are recorded with the formats of a default one.
    const RenderTextureDesc desc = target ? target->Desc() : RenderTextureDesc();
    collection->Add(shader, variant, desc.format, desc.depthBits);
}

}  // namespace

DrawContext::DrawContext() {
    current = this;
    Gl::Initialize();
    DescribeStreamVertices();
    SetView({});
    // The handler is a free function that finds the context through `current`, so one registration
    // is enough. A second would release everything twice for each vacated scene.
    if (!SceneManager::OnVacated().Contains(&ReleaseDriverHoldsOnVacating)) {
        SceneManager::OnVacated().Add(&ReleaseDriverHoldsOnVacating);
    }
}

DrawContext::~DrawContext() {
    SceneManager::OnVacated().Remove(&ReleaseDriverHoldsOnVacating);
    current = nullptr;
    // The globals are not a member of the context, so what they hold would otherwise outlive it.
    ShaderGlobals().Clear();
}

DrawContext& DrawContext::Current() {
    if (!current) throw std::logic_error("Graphics need a running engine.");
    return *current;
}

void DrawContext::DescribeStreamVertices() const {
    // The vertex array comes first, because it records the index buffer bound after it. Each
    // attribute pointer in turn records the vertex buffer bound at the time of its call. The
    // buffers can later be refilled under the same names without describing them again.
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
    // TargetSize reads the stored view, so this must come after the assignment above or it would
    // give the previous target's size.
    const Vec2 size = TargetSize();
    PropertyBlock& globals = ShaderGlobals();
    globals.SetMatrix(kView, viewState.view);
    globals.SetMatrix(kProjection, viewState.projection);
    globals.SetMatrix(kViewProjection, viewProjection);
    // A view matrix takes world to camera space, so the last column of its inverse is the camera's
    // position in the world.
    globals.SetVector(kCameraPosition, glm::inverse(viewState.view)[3]);
    // The size is followed by its reciprocals: a target of 800 x 400 gives (800, 400, 0.00125,
    // 0.0025).
    globals.SetVector(kScreenSize, Vec4(size, 1.0f / size));
}

void DrawContext::BindTarget() const {
    // Framebuffer 0 is the window's own.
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

    // The matrices change from draw to draw, so they are written before the program binds its
    // values.
    ShaderGlobals().SetMatrix(kObjectToWorld, matrix);
    ShaderGlobals().SetMatrix(kNormalToWorld, Mat4(NormalMatrix(matrix)));
    if (!program->Bind({properties, material.Get()}, viewState.target.Get())) return false;
    // The target and the fixed state wait until the program has bound, so a refused draw returns
    // before this method touches them.
    BindTarget();
    Gl::Apply(shader.Source().passes[static_cast<size_t>(pass)].state);
    const Mat4& projection = viewState.projection;
    // A negative determinant mirrors the object and reverses its winding; a projection that flips
    // one of x and y does the same. Two reversals cancel, hence the comparison. A scale of (-1, 1,
    // 1) under an unflipped projection makes counter-clockwise the front, and under a flipped one
    // clockwise stays the front.
    const bool mirrored = (glm::determinant(Mat3(matrix)) < 0) != (projection[0][0] * projection[1][1] < 0);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    Trace(shader, variant, viewState.target);
    return true;
}

void DrawContext::EndDraw(int64_t triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
    unflushedTriangles += triangles;
    // The count runs across draws. After three draws of 2000 triangles it stands at 6000, so the
    // third one flushes and the count starts again from 0.
    if (!rasterisesInSoftware || unflushedTriangles < kTrianglesPerFlush) return;
    glFlush();
    unflushedTriangles = 0;
}

void DrawContext::ReleaseDriverHolds() {
    if (!idleKernel) {
        idleKernel = LinkIdleProgram({{GL_COMPUTE_SHADER, kIdleKernel}});
        idleDrawing = LinkIdleProgram({{GL_VERTEX_SHADER, kIdleVertices}, {GL_FRAGMENT_SHADER, kIdlePixels}});
    }
    for (GLint unit = 0; unit < Limit(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS); ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        // A texture unit has a separate binding for each kind of texture, so clearing one kind
        // would leave the others held.
        for (const GLenum target : {GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_3D, GL_TEXTURE_2D_ARRAY}) {
            glBindTexture(target, 0);
        }
        glBindSampler(static_cast<GLuint>(unit), 0);
    }
    // The loop leaves the last unit active. This goes back to the one that GL starts with.
    glActiveTexture(GL_TEXTURE0);
    for (GLint unit = 0; unit < Limit(GL_MAX_IMAGE_UNITS); ++unit) {
        // GL checks the format even when no texture is given, so it has to be a valid image
        // format.
        glBindImageTexture(static_cast<GLuint>(unit), 0, 0, GL_FALSE, 0, GL_READ_ONLY, GL_R32UI);
    }
    for (const auto& [target, limit] : {std::pair{GL_SHADER_STORAGE_BUFFER, GL_MAX_SHADER_STORAGE_BUFFER_BINDINGS},
                                        {GL_UNIFORM_BUFFER, GL_MAX_UNIFORM_BUFFER_BINDINGS},
                                        {GL_ATOMIC_COUNTER_BUFFER, GL_MAX_ATOMIC_COUNTER_BUFFER_BINDINGS}}) {
        // Besides the indexed binding, glBindBufferBase sets the target's general one, so that is
        // cleared too.
        for (GLint index = 0; index < Limit(limit); ++index) glBindBufferBase(target, static_cast<GLuint>(index), 0);
    }
    // The index buffer's target is left out on purpose of state: that binding belongs to the bound
    // vertex array, and clearing it here would strip the array of its indices.
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, GL_DRAW_INDIRECT_BUFFER,
                                GL_DISPATCH_INDIRECT_BUFFER, GL_PIXEL_PACK_BUFFER, GL_PIXEL_UNPACK_BUFFER}) {
        glBindBuffer(target, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Bindings reach the driver with the next dispatch or draw. This one covers no pixel.
    glUseProgram(idleKernel.Get());
    // Uniforms are zero after linking and `never` is not set anywhere, so the guarded reads and
    // writes are skipped.
    glDispatchCompute(1, 1, 1);
    glUseProgram(idleDrawing.Get());
    glBindVertexArray(emptyVertexArray.Get());
    // The three vertices share one position, which makes a triangle without area.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glUseProgram(0);
    // Waits until the GPU has carried out all of this, so the release is not still queued when the
    // caller goes on.
    glFinish();
}

SubmitTimer::SubmitTimer() = default;

SubmitTimer::~SubmitTimer() {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The timer must end while a context exists. Current() throws without one, and an exception
    // that leaves a destructor ends the program. Timers whose lives overlap count the shared time
    // twice.
    DrawContext::Current().stats.submitSeconds += spent.count();
}

Handle<Material> BuiltInMaterial(std::string_view shaderName) {
    // Callers that pass the same name share one material, so a value set on it shows in the draws
    // of the others.
    return Resources::Shared<Material>(fmt::format("Material/{}", shaderName),
                                       [&] { return Create<Material>(shaderName); });
}

}  // namespace vantrel
