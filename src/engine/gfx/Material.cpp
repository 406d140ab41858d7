/*
 * Keeps a material's values and keywords in step with its shader. Changes of shader, of keywords
 * and wholesale copies all end in AdaptToShader, which rebuilds the keyword mask and fills in
 * missing defaults. Tiling and offset share one vector per texture, scale in x and y, offset in z
 * and w.
 */
#include "engine/gfx/Material.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/gfx/ShaderSource.h"

namespace vantrel {
namespace {

constexpr Vec4 kPlainTransform{1, 1, 0, 0};

PropertyId TransformIdOf(PropertyId texture) {
    return texture.Name() + "_ST";
}

Handle<Shader> RequireShader(std::string_view name) {
    Handle<Shader> shader = Shader::Find(name);
    if (!shader) throw std::invalid_argument(fmt::format("There is no shader \"{}\".", name));
    return shader;
}

PropertyBlock::Value DefaultOf(const ShaderSource::Property& property) {
    using Kind = ShaderSource::Property::Kind;
    const auto [x, y, z, w] = property.value;
    if (property.kind == Kind::Float) return x;
    if (property.kind == Kind::Vector) return Vec4(x, y, z, w);
    if (property.texture == "black") return Handle<Texture>(Texture2D::Black());
    // Any texture name other than "black" or "grey" gives white.
    return Handle<Texture>(property.texture == "grey" ? Texture2D::Grey() : Texture2D::White());
}

}  // namespace

Material::Material(const Handle<Shader>& initialShader, std::string name) {
    if (name.empty() && initialShader) name = initialShader->Name();
    SetName(std::move(name));
    SetShader(initialShader);
}

Material::Material(std::string_view shaderName, std::string name)
    : Material(RequireShader(shaderName), std::move(name)) {}

Handle<Material> Material::Default() {
    return Resources::Shared<Material>("Material/Default", [] { return Create<Material>("Standard/Lit", "Default"); });
}

void Material::SetShader(const Handle<Shader>& newShader) {
    shader = newShader;
    // Overwrites a queue that was set by hand, so set a custom one after the shader.
    if (shader) renderQueue = shader->Source().queue;
    AdaptToShader();
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Copies only the property block; the shader, render queue and instancing flag stay this
    // material's own.
    PropertyBlock::operator=(other);
    keywords = other.keywords;
    AdaptToShader();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        keywords.emplace(keyword);
    } else {
        keywords.erase(std::string(keyword));
    }
    AdaptToShader();
}

void Material::AdaptToShader() {
    keywordMask = 0;
    if (!shader) return;
    const ShaderSource& source = shader->Source();
    for (size_t i = 0; i < source.keywords.size(); ++i) {
        // Bit i stands for the shader's i-th declared keyword: with A, B, C declared and A and C
        // enabled, the mask is 1 | 4 = 5. Undeclared keywords stay in the set and count once a
        // shader declares them.
        if (keywords.contains(source.keywords[i])) keywordMask |= 1U << i;
    }
    for (const ShaderSource::Property& property : source.properties) {
        // Existing values survive a change of shader.
        if (!HasProperty(property.name)) Set(property.name, DefaultOf(property));
        // Writes back the transform already there, or the plain one if there is none.
        if (!property.texture.empty()) SetVector(TransformIdOf(property.name), TextureTransform(property.name));
    }
}

Vec4 Material::TextureTransform(PropertyId texture) const {
    const PropertyId id = TransformIdOf(texture);
    return HasProperty(id) ? GetVector(id) : kPlainTransform;
}

Vec2 Material::GetTextureScale(PropertyId texture) const {
    return TextureTransform(texture);
}

Vec2 Material::GetTextureOffset(PropertyId texture) const {
    const Vec4 transform = TextureTransform(texture);
    return {transform.z, transform.w};
}

void Material::SetTextureScale(PropertyId texture, const Vec2& scale) {
    // The setters read the other half first: scale (2, 2) over offset (0.5, 0) stores (2, 2, 0.5,
    // 0).
    SetVector(TransformIdOf(texture), Vec4(scale, GetTextureOffset(texture)));
}

void Material::SetTextureOffset(PropertyId texture, const Vec2& offset) {
    SetVector(TransformIdOf(texture), Vec4(GetTextureScale(texture), offset));
}

}  // namespace vantrel
