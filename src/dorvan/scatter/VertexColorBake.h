/// Bakes a colour texture into copies of meshes, so that models with different textures can share one material.
#pragma once

#include <list>
#include <optional>
#include <string>

#include "engine/core/Owned.h"
#include "engine/math/Color.h"

namespace vantrel {
class Mesh;
class Texture2D;
enum class WrapMode;
}  // namespace vantrel

namespace vantrel::Dorvan {

/// The authored values of a component that bakes.
struct VertexColorSettings {
    Handle<Texture2D> vertexColorTexture;  ///< without it nothing is baked
    int vertexColorUVChannel = 0;
    bool vertexColorBilinear = true;
    bool vertexColorSRGBToLinear = true;

    bool operator==(const VertexColorSettings&) const = default;
};

/// A texture coordinate brought into 0..1. Mirroring once counts as clamping.
float WrapCoord(float x, WrapMode mode);

/// The baked copies of one component, each kept for as long as it is asked for with the same settings.
class DerivedMeshes {
public:
    /// A copy of `source` with positions, normals and baked colours only; or `source` itself, when there is no texture
    /// or the bake fails. A mesh that lacks the uv channel gets `defaultColor`, and without one fails. Warnings begin
    /// with `logPrefix`.
    Handle<Mesh> Resolve(const Handle<Mesh>& source, const VertexColorSettings& settings, const std::string& logPrefix,
                         std::optional<Color> defaultColor = {});
    void Release() { entries.clear(); }

private:
    struct VColorDerivedKey {
        Handle<Mesh> srcMesh;
        VertexColorSettings settings;
        Color defaultColor;

        bool Matches(const VColorDerivedKey& other) const;
    };
    struct Entry {
        VColorDerivedKey key;
        Owned<Mesh> mesh;
    };

    std::list<Entry> entries;
};

}  // namespace vantrel::Dorvan
