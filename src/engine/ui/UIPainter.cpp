/*
 * Gathers geometry into one pending batch and draws it when the material or texture changes, or on
 * `Flush`. `Paint` sets the transform and opacity of each element, whose graphic then calls back
 * to choose a look and add meshes or text. Everything added passes through `Append`, which moves
 * it to world space at once, so elements with different transforms can share a draw.
 */
#include "engine/ui/UIPainter.h"

#include "engine/core/Resources.h"
#include "engine/ui/Font.h"

namespace vantrel {
namespace {

/// The furthest that an outline may grow, leaving some of the field for its smooth edge, em.
constexpr float kMaxGrow = 0.85f * Font::kRange;

}  // namespace

Handle<Material> UIPainter::StandardMaterial(std::string_view shaderName) {
    return Resources::Shared<Material>(fmt::format("Materials/{}", shaderName),
                                       [&] { return Create<Material>(shaderName); });
}

UIPainter::UIPainter(bool inWorld) {
    properties.SetFloat("_FogFade", inWorld ? 1 : 0);
}

void UIPainter::Paint(std::span<const CanvasElement> elements) {
    for (const CanvasElement& element : elements) {
        if (element.alpha * element.graphic->color.a <= 0) continue;
        localToWorld = element.graphic->transform().LocalToWorld();
        opacity = element.alpha;
        Log::Guarded(*element.graphic, [&] { element.graphic->Paint(*this); });
    }
    // Geometry added outside an element, as overlays may do after `Paint`, is neither moved nor
    // faded.
    localToWorld = Mat4(1);
    opacity = 1;
}

void UIPainter::UsePicture(const Handle<Material>& material, const Handle<Texture>& texture) {
    Use(material ? material : StandardMaterial(texture ? "UI/Picture" : "UI/Color"), texture);
}

void UIPainter::Use(const Handle<Material>& material, const Handle<Texture>& texture) {
    if (material == batchMaterial && texture == batchTexture) return;
    // The pending geometry belongs to the old material and texture, so it must be drawn before
    // they are replaced.
    Flush();
    batchMaterial = material;
    batchTexture = texture;
}

void UIPainter::AddMesh(const UIMesh& mesh, Color tint) {
    Append(mesh.vertices, mesh.indices, tint);
}

void UIPainter::AddText(const TextLayout& layout, const UIMesh& mesh, const TextDecoration& decoration, Color tint,
                        const Handle<Material>& material) {
    Use(material ? material : StandardMaterial("UI/Text"), Font::Shared().Atlas());

    // What lies behind the letters fades faster than they do, or it would show through them as a dark smudge.
    const Color fade = kWhite.WithAlpha(Square(Clamp01(tint.a)) * opacity);
    const float grow = std::min(decoration.outlineWidth, kMaxGrow);
    // Layers go from back to front. The shadow grows with the outline, or a wide outline would
    // cover it.
    AddLetters(layout, mesh, {decoration.shadowColor * fade, grow, decoration.shadowSoftness, decoration.shadowOffset});
    if (grow > 0) AddLetters(layout, mesh, {.color = decoration.outlineColor * fade, .grow = grow});
    AddLetters(layout, mesh, {.color = tint, .takesTagColors = true});

    // Sprites have their own textures, so they follow the letters and do not split their batch.
    // They take only the tint's alpha.
    for (const TextCharacter& character : layout.characters) {
        if (!character.sprite) continue;
        UsePicture(nullptr, character.sprite->texture);
        AddCharacter(mesh, character, kWhite.WithAlpha(tint.a), {});
    }
}

void UIPainter::AddLetters(const TextLayout& layout, const UIMesh& mesh, const TextLayer& layer) {
    if (layer.color.a <= 0) return;
    // Turns em into atlas texels, the unit in which the shader gets these lengths.
    const Vec4 edge = Vec4(layer.grow, layer.softness, 2 * Font::kRange, 0) * float{Font::kTexelsPerEm};
    for (const TextCharacter& character : layout.characters) {
        if (!character.visible || character.codePoint == TextCharacter::kSprite) continue;
        const bool tagged = layer.takesTagColors && character.color;
        // A tag replaces the colour but still fades with the text: a tag alpha of 0.5 in a layer
        // of 0.5 gives 0.25.
        const Color color = tagged ? *character.color * kWhite.WithAlpha(layer.color.a) : layer.color;
        // The offset is in em: 0.05 at size 40 moves a letter by 2 units. The returned span is
        // good only until the next append, which may reallocate the vertices.
        for (DynamicVertex& vertex : AddCharacter(mesh, character, color, layer.offset * character.size)) {
            vertex.custom = edge;
        }
    }
}

std::span<DynamicVertex> UIPainter::AddCharacter(const UIMesh& mesh, const TextCharacter& character, Color tint,
                                                 Vec2 offset) {
    return Append(std::span(mesh.vertices).subspan(character.firstVertex, 4), UIMesh::kQuadIndices, tint, offset);
}

std::span<DynamicVertex> UIPainter::Append(std::span<const UIVertex> source, std::span<const uint32_t> triangles,
                                           Color tint, Vec2 offset) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The `fade` of `AddText` already holds the opacity once, so shadow and outline get its
    // square. With tint alpha and opacity both 0.5, letters have 0.25 and what lies behind them
    // 0.0625.
    tint.a = Clamp01(tint.a) * opacity;
    for (const UIVertex& vertex : source) {
        const Vec3 position = TransformPoint(localToWorld, vertex.position + Vec3(offset, 0));
        vertices.push_back({position, vertex.color * tint, vertex.uv0, vertex.uv1, vertex.uv2});
    }
    for (const uint32_t index : triangles) indices.push_back(first + index);
    return std::span(vertices).subspan(first);
}

void UIPainter::Flush() {
    static const PropertyId kMainTexture("_MainTex");
    if (!indices.empty()) {
        properties.SetTexture(kMainTexture, batchTexture);
        Graphics::DrawGeometry(
            {.vertices = vertices, .indices = indices, .material = batchMaterial, .properties = &properties});
    }
    vertices.clear();
    indices.clear();
}

}  // namespace vantrel
