#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/Graphics.h"
#include "support/GraphicsTest.h"
#include "support/HeapInUse.h"

namespace vantrel {
namespace {

using DrawContextTest = GraphicsTest;

constexpr std::string_view kScale = R"(@compute Scale
layout(local_size_x = 8, local_size_y = 8) in;
@kernel Scale
uniform sampler2D _Input;
layout(r32f, binding = 0) writeonly uniform image2D _Output;
void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    imageStore(_Output, texel, texelFetch(_Input, texel, 0) * 2.0);
})";

// A driver holds what the last draw sampled and the last dispatch read and wrote until others take their places. A
// level that binds fewer textures than the one before it would carry some of the other's along.
TEST_F(DrawContextTest, AReplacedSceneTakesWhatTheDriverLastDrewAndDispatchedWithAlong) {
    constexpr int kSide = 2048;
    constexpr double kMegabytesEach = kSide * kSide * 4 / kMegabytes;
    SceneManager::Load("Old", [] {
        const RenderTextureDesc desc{kSide, kSide, TextureFormat::RFloat};
        const auto read = Create<RenderTexture>(desc);
        const auto written = Create<RenderTexture>(desc);
        Graphics::SetRenderTarget(read);
        Graphics::Clear(kRed);
        const TemporaryTexture small({8, 8});
        Graphics::Blit(read, small);
        const Handle<ComputeShader> kernels = ComputeShader::FromText("Scale.compute", kScale);
        kernels->SetTexture(0, "_Input", read);
        kernels->SetTexture(0, "_Output", written);
        kernels->Dispatch(0, 1, 1);
        Graphics::Finish();
    });
    const double withScene = static_cast<double>(HeapInUse()) / kMegabytes;

    SceneManager::LoadAsync(SceneManager::Register("Next", [] {}));
    Step();
    EXPECT_LT(static_cast<double>(HeapInUse()) / kMegabytes, withScene - 1.8 * kMegabytesEach);
}

}  // namespace
}  // namespace vantrel
