#pragma once

#include <cstdint>
#include <span>

#include "dorvan/export/TerrainGLBExporter.h"

namespace vantrel::Dorvan {

/// Writes mesh entries as a binary glTF 2.0 file: in world space, with z negated for glTF's right-handed frame, and a
/// plain material for each primitive. The consumer relies on the layout, byte for byte.
class TerrainGLBExporter::GlbBuilder {
public:
    static constexpr uint32_t GlbMagic = 0x46546C67;
    static constexpr uint32_t GlbVersion = 2;
    static constexpr uint32_t JsonChunkType = 0x4E4F534A;
    static constexpr uint32_t BinChunkType = 0x004E4942;
    static constexpr int UByteComponentType = 5121;
    static constexpr int UShortComponentType = 5123;
    static constexpr int UIntComponentType = 5125;
    static constexpr int FloatComponentType = 5126;
    static constexpr int ArrayBufferTarget = 34962;
    static constexpr int ElementArrayBufferTarget = 34963;
    static constexpr int TriangleMode = 4;

    /// The bytes of the file. Entries without triangles are left out. Throws std::runtime_error when none remains, and
    /// std::domain_error for a vertex that is not finite.
    static std::string Build(std::span<const MeshExportEntry> entries);

private:
    struct BufferViewDef {
        size_t ByteOffset;
        size_t ByteLength;
        int Target;

        std::string Json() const;
    };

    struct AccessorDef {
        size_t BufferView;
        int ComponentType;
        size_t Count;
        std::string_view Type;
        bool Normalized = false;
        std::optional<Vec3> Min;
        std::optional<Vec3> Max;

        std::string Json() const;
    };

    struct PrimitiveDef {
        size_t IndexAccessor;
        size_t MaterialIndex;
        size_t SubMeshIndex;
        std::string SlotName;
        std::string RuntimeTag;
        std::string SourceObjectName;

        std::string Json(std::string_view attributes) const;
    };

    struct GltfMeshDef {
        std::string Name;
        size_t PositionAccessor = 0;
        size_t NormalAccessor = 0;
        std::optional<size_t> ColorAccessor;
        std::vector<PrimitiveDef> Primitives;

        std::string Json() const;
    };

    struct MaterialDef {
        std::string Name;

        std::string Json() const;
    };

    struct NodeDef {
        std::string Name;
        size_t MeshIndex;

        std::string Json() const;
    };

    GlbBuilder() = default;

    // GlbBuilder.cpp. Each of the writers adds one accessor and returns its index.
    void AddEntry(const MeshExportEntry& entry);
    PrimitiveDef AddPrimitive(const MeshExportEntry& entry, size_t subMesh);
    size_t WritePositions(const MeshExportEntry& entry);
    size_t WriteNormals(const MeshExportEntry& entry);
    size_t WriteColors(const MeshExportEntry& entry);
    size_t WriteIndices(const MeshExportEntry& entry, size_t subMesh);
    size_t AddAccessor(const AccessorDef& accessor);
    /// Returns the index of its view.
    template <class T>
    size_t WriteBuffer(const std::vector<T>& values, int target);
    std::string Assemble();

    // GlbBuilderJson.cpp
    std::string BuildJson() const;

    std::string binary;
    std::vector<BufferViewDef> bufferViews;
    std::vector<AccessorDef> accessors;
    std::vector<GltfMeshDef> meshes;
    std::vector<NodeDef> nodes;
    std::vector<MaterialDef> materials;
};

}  // namespace vantrel::Dorvan
