/*
 * Records graphics calls as closures and replays them in order. Each recording method copies its
 * arguments into a closure, and nothing reaches `Graphics` or a compute shader until `Execute`
 * runs. Running does not empty the list, so it can be replayed; each run then borrows and releases
 * its temporaries anew.
 */
#include "engine/gfx/CommandList.h"

#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Renderer.h"

namespace vantrel {

void CommandList::Execute() const {
    // A destructor does the restoring, so it also happens when a command throws.
    const ViewScope restoreView;
    for (const std::function<void()>& command : commands) command();
}

void CommandList::SetRenderTarget(const TextureRef& target) {
    // The target is resolved when the command runs, not here: the texture behind a temporary's
    // name exists only once the `GetTemporary` recorded before it has run.
    commands.emplace_back([target] { Graphics::SetRenderTarget(target.Resolve().As<RenderTexture>()); });
}

void CommandList::ClearRenderTarget(const std::optional<Color>& color, bool depth) {
    commands.emplace_back([color, depth] { Graphics::Clear(color, depth); });
}

void CommandList::SetViewProjection(const Mat4& view, const Mat4& projection) {
    commands.emplace_back([view, projection] { Graphics::SetViewProjection(view, projection); });
}

void CommandList::Draw(DrawCall call) {
    commands.emplace_back([call = std::move(call)] { Graphics::Draw(call); });
}

void CommandList::DrawRenderer(const Handle<Renderer>& renderer, const Handle<Material>& material, int subMesh,
                               int pass) {
    commands.emplace_back([renderer, material, subMesh, pass] {
        // The renderer may be destroyed between recording and running; the command then does
        // nothing.
        if (renderer) renderer->Draw(subMesh, material, pass);
    });
}

void CommandList::Blit(const TextureRef& source, const TextureRef& destination, const Handle<Material>& material,
                       int pass) {
    commands.emplace_back([source, destination, material, pass] {
        Graphics::Blit(source.Resolve(), destination.Resolve().As<RenderTexture>(), material, pass);
    });
}

void CommandList::GetTemporary(PropertyId id, const RenderTextureDesc& description, FilterMode filter) {
    commands.emplace_back([id, description, filter] {
        const Handle<RenderTexture> texture = RenderTexture::GetTemporary(description);
        // Set on each borrowing, since a pooled texture may still carry the filter of its last
        // user.
        texture->filterMode = filter;
        ShaderGlobals().SetTexture(id, texture);
    });
}

void CommandList::ReleaseTemporary(PropertyId id, bool done) {
    commands.emplace_back([id, done] {
        RenderTexture::ReleaseTemporary(ShaderGlobals().GetTexture(id).As<RenderTexture>(), done);
        // Cleared after the lookup above, so the name no longer leads to a texture that the pool
        // may lend to someone else.
        ShaderGlobals().SetTexture(id, nullptr);
    });
}

void CommandList::SetComputeValue(const Handle<ComputeShader>& shader, PropertyId id, PropertyBlock::Value value) {
    // The value is kept in the closure and passed on unchanged by each run.
    commands.emplace_back([shader, id, value = std::move(value)] { shader->Set(id, value); });
}

void CommandList::SetComputeTexture(const Handle<ComputeShader>& shader, int kernel, PropertyId id,
                                    const TextureRef& texture) {
    commands.emplace_back([shader, kernel, id, texture] { shader->SetTexture(kernel, id, texture.Resolve()); });
}

void CommandList::Dispatch(const Handle<ComputeShader>& shader, int kernel, int groupsX, int groupsY, int groupsZ) {
    commands.emplace_back([=] { shader->Dispatch(kernel, groupsX, groupsY, groupsZ); });
}

}  // namespace vantrel
