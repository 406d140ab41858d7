#pragma once

#include <functional>

#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/Graphics.h"

namespace vantrel {

class Renderer;

/// A texture for a command: one that exists, or the name of a temporary that the list will have borrowed by then.
class TextureRef {
public:
    template <std::derived_from<Texture> T>
    TextureRef(const Handle<T>& existing) : texture(existing) {}
    TextureRef(PropertyId temporaryName) : name(temporaryName) {}

    Handle<Texture> Resolve() const { return name ? ShaderGlobals().GetTexture(name) : texture; }

private:
    Handle<Texture> texture;
    PropertyId name;
};

/// Graphics work that is recorded now and run later, in order. The commands mean what they do in `Graphics` and
/// `ComputeShader`. Their arguments are copied; materials are read when the list runs.
class CommandList {
public:
    explicit CommandList(std::string listName = {}) : name(std::move(listName)) {}

    const std::string& Name() const { return name; }
    /// Forgets the recorded commands.
    void Clear() { commands.clear(); }
    /// Runs the commands now, then puts the render target and the matrices back as they were.
    void Execute() const;

    void SetRenderTarget(const TextureRef& target);
    void ClearRenderTarget(const std::optional<Color>& color, bool depth = true);
    void SetViewProjection(const Mat4& view, const Mat4& projection);

    void Draw(DrawCall call);
    /// One submesh of a renderer, where it stands and with its property block.
    void DrawRenderer(const Handle<Renderer>& renderer, const Handle<Material>& material, int subMesh, int pass);
    void Blit(const TextureRef& source, const TextureRef& destination, const Handle<Material>& material = nullptr,
              int pass = 0);

    /// Borrows a texture from the pool and publishes it as the global texture `id` until it is released.
    void GetTemporary(PropertyId id, const RenderTextureDesc& description, FilterMode filter = FilterMode::Bilinear);
    void ReleaseTemporary(PropertyId id, bool done = false);

    /// Takes a float, an int, a Vec4 or a Mat4.
    void SetComputeValue(const Handle<ComputeShader>& shader, PropertyId id, PropertyBlock::Value value);
    void SetComputeTexture(const Handle<ComputeShader>& shader, int kernel, PropertyId id, const TextureRef& texture);
    void Dispatch(const Handle<ComputeShader>& shader, int kernel, int groupsX, int groupsY = 1, int groupsZ = 1);

private:
    std::string name;
    std::vector<std::function<void()>> commands;
};

}  // namespace vantrel
