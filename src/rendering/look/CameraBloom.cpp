/*
 * Draws a bloom in four passes: bright parts are extracted into a small texture, blurred along
 * each axis, and added to the full-size image. OnRenderImage and OnRenderSmoothedImage share one
 * material and differ in a shader keyword, which each sets before calling Apply. The material
 * exists only while the component is enabled.
 */
#include "rendering/look/CameraBloom.h"

namespace vantrel {
namespace {

// These values go to Blit as pass indices, so their order has to match the order of the passes in
// the shader.
enum BloomPass { kPrefilter, kBlurHorizontal, kBlurVertical, kComposite };

const PropertyId kThreshold = "_Threshold";
const PropertyId kIntensity = "_Intensity";
const PropertyId kBloomTex = "_BloomTex";
constexpr std::string_view kSmoothEdges = "_FXAA";

}  // namespace

void CameraBloom::OnEnable() {
    const Handle<Shader> shader = bloomShader ? bloomShader : Shader::Find("Hidden/Bloom");
    if (!shader || !shader->IsSupported()) return SetEnabled(false);
    bloomMaterial = CreateOwned<Material>(shader);
}

void CameraBloom::OnRenderImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) {
    if (!Glows()) return Graphics::Blit(source, destination);
    bloomMaterial->SetKeyword(kSmoothEdges, false);
    Apply(source, destination);
}

bool CameraBloom::OnRenderSmoothedImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) {
    // Returning false means that nothing was written to the destination. A custom shader is
    // refused here, so the smoothing keyword is only switched on for "Hidden/Bloom".
    if (!Glows() || bloomShader) return false;
    bloomMaterial->SetKeyword(kSmoothEdges, true);
    Apply(source, destination);
    return true;
}

void CameraBloom::Apply(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) {
    bloomMaterial->SetFloat(kThreshold, threshold);
    bloomMaterial->SetFloat(kIntensity, intensity);

    // The mask keeps the shift within 0 to 31, as shifting a 32-bit int further is undefined. With
    // 2, a 1920 x 1080 image gets a 480 x 270 glow.
    const int halvings = downsample & 31;
    const RenderTextureDesc reduced{source->Width() >> halvings, source->Height() >> halvings};
    const TemporaryTexture glow(reduced);
    const TemporaryTexture halfBlurred(reduced);
    Graphics::Blit(source, glow, bloomMaterial, kPrefilter);
    Graphics::Blit(glow, halfBlurred, bloomMaterial, kBlurHorizontal);
    // The second blur writes back into `glow`, whose prefiltered content is no longer needed, so
    // two textures are enough.
    Graphics::Blit(halfBlurred, glow, bloomMaterial, kBlurVertical);
    bloomMaterial->SetTexture(kBloomTex, glow);
    Graphics::Blit(source, destination, bloomMaterial, kComposite);
}

}  // namespace vantrel
