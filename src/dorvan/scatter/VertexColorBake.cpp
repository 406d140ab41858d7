/*
 * Bakes a texture's colours into the vertices of mesh copies, so that the colour no longer depends
 * on uvs. DerivedMeshes::Resolve is the way in: it returns a kept copy if one matches, else
 * samples the texture at each vertex's uv and builds a new one. When there is no texture or the
 * bake fails, the caller gets the source mesh itself, so the result can be drawn either way. The
 * source's own data is never changed.
 */
#include "dorvan/scatter/VertexColorBake.h"

#include "engine/core/Log.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"

namespace vantrel::Dorvan {
namespace {

constexpr float kColorTolerance = 1e-5f;

// Both axes follow the texture's one wrap mode. Without filtering, the texel is found by rounding
// down: a repeating u of -0.25 wraps to 0.75, which is column 48 of a texture 64 wide.
Color Sample(const VertexColorSettings& settings, Vec2 uv) {
    const Texture2D& texture = *settings.vertexColorTexture;
    const float u = WrapCoord(uv.x, texture.wrapMode);
    const float v = WrapCoord(uv.y, texture.wrapMode);
    const Color color = settings.vertexColorBilinear
                            ? texture.GetPixelBilinear(u, v)
                            : texture.Pixels().GetPixel(FloorToInt(u * static_cast<float>(texture.Width())),
                                                        FloorToInt(v * static_cast<float>(texture.Height())));
    // Converted after filtering, so a bilinear blend is made from the values as stored.
    return settings.vertexColorSRGBToLinear ? color.ToLinear() : color;
}

/// One colour a vertex, or none when the bake fails.
std::vector<Color> BakeColors(const Mesh& source, const VertexColorSettings& settings, const std::string& logPrefix,
                              std::optional<Color> defaultColor) {
    // An unreadable texture fails the bake even when there is a default colour; that one only
    // stands in for missing uvs.
    if (!settings.vertexColorTexture->readable) {
        Log::Warning(
            "{}: texture '{}' is not readable on the CPU -- falling back to raw mesh. Make it readable in its import "
            "settings.",
            logPrefix, settings.vertexColorTexture->Name());
        return {};
    }
    const MeshData& data = source.Data();
    const auto channel = static_cast<size_t>(settings.vertexColorUVChannel);
    // A channel that the mesh data does not have counts as empty and so ends in the mismatch
    // below.
    const std::span<const Vec2> uvs = channel < data.uv.size() ? data.uv[channel] : std::span<const Vec2>();
    // The counts must be equal, since colours are matched to vertices by position in the list. A
    // mesh without vertices passes but yields no colours, which Resolve treats like a failed bake.
    if (uvs.size() != data.positions.size()) {
        Log::Warning("{}: source mesh '{}' has {} entries on UV channel {} but {} vertices -- {}.", logPrefix,
                     source.Name(), uvs.size(), settings.vertexColorUVChannel, data.positions.size(),
                     defaultColor ? "baking default color instead" : "falling back to raw mesh");
        return defaultColor ? std::vector(data.positions.size(), *defaultColor) : std::vector<Color>();
    }
    std::vector<Color> colors;
    colors.reserve(uvs.size());
    for (const Vec2& uv : uvs) colors.push_back(Sample(settings, uv));
    return colors;
}

// Vertex order, submeshes and index format are kept, so the indices stay valid and there is one
// colour for each vertex. The uvs are left out of the copy.
Owned<Mesh> BuildVertexColorDerivedMesh(const Mesh& source, std::vector<Color> colors) {
    const MeshData& raw = source.Data();
    MeshData derived{.positions = raw.positions,
                     .normals = raw.normals,
                     .colors = std::move(colors),
                     .subMeshes = raw.subMeshes,
                     .indexFormat = raw.indexFormat};
    if (derived.normals.empty()) derived.RecalculateNormals();
    return CreateOwned<Mesh>(std::move(derived), source.Name() + "_VColor");
}

}  // namespace

// Brings a coordinate into 0..1. For 1.25, Clamp gives 1, Mirror 0.75 and Repeat 0.25. MirrorOnce
// is treated as Clamp, so -0.25 becomes 0.
float WrapCoord(float x, WrapMode mode) {
    if (mode == WrapMode::Clamp || mode == WrapMode::MirrorOnce) return Clamp01(x);
    return mode == WrapMode::Mirror ? PingPong(x, 1) : x - std::floor(x);
}

// Mesh and settings must be equal, but the default colour may differ by rounding. The tolerance is
// squared because it is compared with a squared length over all four channels.
bool DerivedMeshes::VColorDerivedKey::Matches(const VColorDerivedKey& other) const {
    return srcMesh == other.srcMesh && settings == other.settings &&
           LengthSquared((defaultColor - other.defaultColor).Rgba()) < Square(kColorTolerance);
}

Handle<Mesh> DerivedMeshes::Resolve(const Handle<Mesh>& source, const VertexColorSettings& settings,
                                    const std::string& logPrefix, std::optional<Color> defaultColor) {
    if (!source || !settings.vertexColorTexture) return source;
    const VColorDerivedKey key{source, settings, defaultColor.value_or(kWhite)};
    for (const Entry& entry : entries) {
        if (entry.mesh && entry.key.Matches(key)) return entry.mesh;
    }
    // At most one copy is kept for each source. Asking for the same mesh with two settings in turn
    // therefore bakes anew each time, and a handle from an earlier call should not be relied on
    // after a change of settings.
    std::erase_if(entries, [&](const Entry& entry) { return entry.key.srcMesh == source; });

    std::vector<Color> colors = BakeColors(*source, settings, logPrefix, defaultColor);
    // A failure is not remembered, so the next call tries again and logs its warning again.
    if (colors.empty()) return source;
    Entry& entry = entries.emplace_back();
    entry.key = key;
    entry.mesh = BuildVertexColorDerivedMesh(*source, std::move(colors));
    return entry.mesh;
}

}  // namespace vantrel::Dorvan
