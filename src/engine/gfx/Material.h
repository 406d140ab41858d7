#pragma once

#include <set>

#include "engine/gfx/PropertyBlock.h"
#include "engine/gfx/RenderState.h"
#include "engine/gfx/Shader.h"

namespace vantrel {

/// A shader with values and keywords. It starts with the shader's declared defaults. `Create<Material>(*other)` copies
/// one.
class Material : public Object, public PropertyBlock {
public:
    explicit Material(const Handle<Shader>& initialShader, std::string name = {});
    /// Throws std::invalid_argument when there is no shader of that name.
    explicit Material(std::string_view shaderName, std::string name = {});

    /// The shared, plain "Standard/Lit" material, which shows a mesh's vertex colours.
    static Handle<Material> Default();

    const Handle<Shader>& GetShader() const { return shader; }
    /// Keeps the values and the keywords, adds the new shader's defaults and takes its render queue.
    void SetShader(const Handle<Shader>& newShader);
    /// -1 when there is no such pass, or no shader.
    int FindPass(std::string_view name) const { return shader ? shader->FindPass(name) : -1; }

    /// Replaces the values and the keywords with those of `other`.
    void CopyPropertiesFrom(const Material& other);

    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }
    /// See `Shader::Variant::keywords`.
    uint32_t KeywordMask() const { return keywordMask; }

    /// A texture's tiling and offset, which the shader reads as the vector of its name plus "_ST".
    Vec2 GetTextureScale(PropertyId texture) const;
    Vec2 GetTextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, const Vec2& scale);
    void SetTextureOffset(PropertyId texture, const Vec2& offset);

    int renderQueue = RenderQueue::kOpaque;
    bool enableInstancing = false;  ///< allows code that batches draws to instance this material

private:
    Vec4 TextureTransform(PropertyId texture) const;
    void AdaptToShader();

    Handle<Shader> shader;
    std::set<std::string, std::less<>> keywords;
    uint32_t keywordMask = 0;
};

}  // namespace vantrel
