/// Draws interface elements in order, merging neighbours that share a material and a texture into one draw.
#pragma once

#include <span>
#include <vector>

#include "engine/gfx/Graphics.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Text.h"

namespace vantrel {

/// Draws under the current view, into the active target. Nothing is certain to be drawn before `Flush`.
class UIPainter {
public:
    /// Elements in the world fade out in its fog.
    explicit UIPainter(bool inWorld = false);

    /// The shared material of an interface shader.
    static Handle<Material> StandardMaterial(std::string_view shaderName);

    void Paint(std::span<const CanvasElement> elements);

    /// Chooses how the following meshes look. No material is the standard one; no texture is plain white.
    void UsePicture(const Handle<Material>& material, const Handle<Texture>& texture);
    void AddMesh(const UIMesh& mesh, Color tint);
    /// `mesh` holds the layout's quads. No material is the standard one.
    void AddText(const TextLayout& layout, const UIMesh& mesh, const TextDecoration& decoration, Color tint,
                 const Handle<Material>& material = nullptr);

    void Flush();

private:
    /// One drawing of all the letters. Lengths are in em.
    struct TextLayer {
        Color color;
        float grow = 0;
        float softness = 0;
        Vec2 offset;
        bool takesTagColors = false;
    };

    void Use(const Handle<Material>& material, const Handle<Texture>& texture);
    void AddLetters(const TextLayout& layout, const UIMesh& mesh, const TextLayer& layer);
    std::span<DynamicVertex> AddCharacter(const UIMesh& mesh, const TextCharacter& character, Color tint, Vec2 offset);
    std::span<DynamicVertex> Append(std::span<const UIVertex> source, std::span<const uint32_t> triangles, Color tint,
                                    Vec2 offset = {});

    Mat4 localToWorld;  ///< of the element being painted
    float opacity = 1;

    Handle<Material> batchMaterial;
    Handle<Texture> batchTexture;
    PropertyBlock properties;
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace vantrel
