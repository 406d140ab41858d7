/*
 * Runs the camera's image through a material chosen by the pass mode and sends the result to a
 * recorder texture, the screen or both. InitializeMaterial prepares the depth request and the
 * material when the component is enabled, started or edited, and OnRenderImage retries it while
 * there is no material. Disabling drops the material.
 */
#include "rendering/capture/RenderPassExtractor.h"

namespace vantrel {
namespace {

using PassMode = RenderPassExtractor::PassMode;

constexpr std::string_view SHADER_DEPTH = "Hidden/InvertedDepth";
constexpr std::string_view SHADER_SIMPLE = "Hidden/SimpleOutline";
constexpr std::string_view SHADER_ADVANCED = "Hidden/AdvancedOutline";

std::string_view ShaderNameOf(PassMode mode) {
    switch (mode) {
        case PassMode::InvertedDepth: return SHADER_DEPTH;
        case PassMode::GeometryOutline: return SHADER_SIMPLE;
        case PassMode::CompositeOutline: return SHADER_ADVANCED;
    }
    return {};
}

}  // namespace

void RenderPassExtractor::InitializeMaterial() {
    RequestDepthTextures();
    const Handle<Shader> shader = Shader::Find(ShaderNameOf(passMode));
    if (!shader) return Log::Warning("Could not find shader: {}. Make sure the file exists.", ShaderNameOf(passMode));
    // The material is kept while its shader is still the right one, so the repeated calls from
    // enabling, starting and editing do not create a new one each time.
    if (!mat || mat->GetShader() != shader) mat = CreateOwned<Material>(shader);
}

void RenderPassExtractor::OnRenderImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) {
    RequestDepthTextures();
    if (!mat) InitializeMaterial();
    // The image is passed on unchanged, because the destination has to be filled even when no
    // shader was found.
    if (!mat) return Graphics::Blit(source, destination);

    SetParameters();
    // The pass is drawn once into a temporary texture of the source's size and format, since up to
    // two targets copy from it.
    const TemporaryTexture pass({source->Width(), source->Height(), source->Format()});
    Graphics::Blit(source, pass, mat);
    if (recorderOutputTexture) Graphics::Blit(pass, recorderOutputTexture);
    Graphics::Blit(previewInGameView ? pass : source, destination);
}

// Flags are only ever switched on here, so after a change of mode the camera goes on producing the
// texture of the earlier one too.
void RenderPassExtractor::RequestDepthTextures() {
    if (!cam) cam = GetComponent<Camera>();
    if (!cam) return;
    (passMode == PassMode::InvertedDepth ? cam->depthTexture : cam->depthNormalsTexture) = true;
}

void RenderPassExtractor::SetParameters() const {
    if (passMode == PassMode::InvertedDepth) return;
    mat->SetFloat("_Thickness", lineThickness);
    mat->SetFloat("_DepthSens", depthSensitivity);
    mat->SetFloat("_NormSens", normalSensitivity);
    if (passMode == PassMode::CompositeOutline) mat->SetFloat("_ColorSens", shadowSensitivity);
}

}  // namespace vantrel
