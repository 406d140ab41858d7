/*
 * Writes meshes into one binary glTF file. Each entry's vertices and indices are appended to a
 * shared binary buffer, described by buffer views and accessors that refer to one another by
 * index. `Assemble` then puts the JSON and the buffer behind their headers. Vertices are moved to
 * world space and z is negated, which also affects normals and the order of triangle corners.
 */
#include "dorvan/export/GlbBuilder.h"

#include <bit>
#include <stdexcept>

#include "dorvan/export/ExportText.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshIndices.h"

namespace vantrel::Dorvan {
namespace {

using Builder = TerrainGLBExporter::GlbBuilder;

static_assert(std::endian::native == std::endian::little && sizeof(Vec3) == 12 && sizeof(Color32) == 4,
              "Values go into the file as they lie in memory.");

constexpr size_t kAlignment = 4;
// 12 bytes for the file's header and 8 for each chunk's.
constexpr size_t kHeadersLength = 28;  ///< of the file and its two chunks

template <class T>
void Append(std::string& bytes, std::span<const T> values) {
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

// The format's header words have 32 bits, so each size is narrowed here.
void AppendWords(std::string& bytes, std::initializer_list<size_t> words) {
    Append<uint32_t>(bytes, std::vector<uint32_t>(words.begin(), words.end()));
}

void PadChunk(std::string& bytes, char paddingByte) {
    // Rounds up to a multiple of four: 13 bytes become (13 + 3) / 4 * 4 = 16, while 12 stay 12.
    bytes.resize((bytes.size() + kAlignment - 1) / kAlignment * kAlignment, paddingByte);
}

Vec3 RightHanded(const Vec3& v) {
    return {v.x, v.y, -v.z};
}

}  // namespace

std::string Builder::Build(std::span<const MeshExportEntry> entries) {
    GlbBuilder builder;
    for (const MeshExportEntry& entry : entries) builder.AddEntry(entry);
    // Entries without geometry are skipped one by one; only an export left with no mesh at all
    // fails.
    if (builder.meshes.empty()) throw std::runtime_error("No valid terrain meshes were available to export.");
    return builder.Assemble();
}

void Builder::AddEntry(const MeshExportEntry& entry) {
    if (!entry.Mesh || entry.Mesh->VertexCount() == 0 || entry.Mesh->SubMeshCount() == 0) return;
    const MeshData& data = entry.Mesh->Data();

    // Braces evaluate from left to right, so the positions lie before the normals in the buffer.
    GltfMeshDef mesh{entry.Name, WritePositions(entry), WriteNormals(entry)};
    // Colors are used only if there is exactly one for each vertex.
    if (entry.Colors.size() == data.positions.size()) mesh.ColorAccessor = WriteColors(entry);
    for (size_t subMesh = 0; subMesh < data.subMeshes.size(); ++subMesh) {
        // An empty submesh yields no primitive, but the others keep their original index, which
        // also selects their material slot.
        if (!data.subMeshes[subMesh].empty()) mesh.Primitives.push_back(AddPrimitive(entry, subMesh));
    }
    if (mesh.Primitives.empty()) return;
    // The node comes first because `meshes.size()` is the index that the mesh gets on the next
    // line.
    nodes.push_back({entry.Name, meshes.size()});
    meshes.push_back(std::move(mesh));
}

Builder::PrimitiveDef Builder::AddPrimitive(const MeshExportEntry& entry, size_t subMesh) {
    const auto slot = subMesh < entry.SubmeshInfo.size() ? entry.SubmeshInfo[subMesh] : SubmeshMaterialInfo();
    // Each primitive gets a material of its own, even when slot names repeat, so the index is that
    // of the last one. A blank name is replaced here only; the primitive keeps the slot's name as
    // it is.
    materials.push_back({ExportText::NonBlankOr(slot.SlotName, "Material")});
    return {WriteIndices(entry, subMesh), materials.size() - 1, subMesh, slot.SlotName, slot.RuntimeTag, entry.Name};
}

template <class T>
size_t Builder::WriteBuffer(const std::vector<T>& values, int target) {
    // Pads before the offset is recorded, so that each view starts on a multiple of four. After
    // three 16-bit indices, 6 bytes, the next view starts at 8.
    PadChunk(binary, 0);
    bufferViews.push_back({binary.size(), values.size() * sizeof(T), target});
    Append<T>(binary, values);
    return bufferViews.size() - 1;
}

size_t Builder::AddAccessor(const AccessorDef& accessor) {
    accessors.push_back(accessor);
    return accessors.size() - 1;
}

size_t Builder::WritePositions(const MeshExportEntry& entry) {
    std::vector<Vec3> positions = entry.Mesh->Data().positions;
    // Starts inverted, so that the first vertex sets both bounds.
    Vec3 min(kInfinity), max(-kInfinity);
    for (Vec3& position : positions) {
        position = RightHanded(TransformPoint(entry.LocalToWorld, position));
        // Checked after the transform, which can itself produce such a value from a finite vertex.
        if (!IsFinite(position)) {
            throw std::domain_error(fmt::format("\"{}\" has a vertex that is not finite.", entry.Name));
        }
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    return AddAccessor(
        {WriteBuffer(positions, ArrayBufferTarget), FloatComponentType, positions.size(), "VEC3", false, min, max});
}

size_t Builder::WriteNormals(const MeshExportEntry& entry) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. With x doubled, the
    // normal (1, 1, 0) becomes (0.5, 1, 0), which still meets the stretched edge (2, -1, 0) at a
    // right angle.
    const Mat3 toWorld = glm::transpose(glm::inverse(Mat3(entry.LocalToWorld)));
    std::vector<Vec3> normals = entry.Mesh->Data().normals;
    // Vertices without a normal get the up direction, as the accessor must cover as many vertices
    // as the positions do.
    normals.resize(entry.Mesh->Data().positions.size(), kUp);
    for (Vec3& normal : normals) {
        const Vec3 turned = toWorld * normal;
        // A zero normal, or a matrix without an inverse, would give no usable direction; up
        // replaces it.
        normal = RightHanded(IsFinite(turned) && LengthSquared(turned) > 0 ? Normalized(turned) : kUp);
    }
    return AddAccessor({WriteBuffer(normals, ArrayBufferTarget), FloatComponentType, normals.size(), "VEC3"});
}

size_t Builder::WriteColors(const MeshExportEntry& entry) {
    const std::vector<Color32> colors(entry.Colors.begin(), entry.Colors.end());
    return AddAccessor({WriteBuffer(colors, ArrayBufferTarget), UByteComponentType, colors.size(), "VEC4", true});
}

size_t Builder::WriteIndices(const MeshExportEntry& entry, size_t subMesh) {
    const MeshData& data = entry.Mesh->Data();
    std::vector<uint32_t> indices = data.subMeshes[subMesh];
    // Negating z turns triangles inside out, unless the object is mirrored as well.
    if (glm::determinant(Mat3(entry.LocalToWorld)) >= 0) {
        // Corners 0, 1, 2 become 0, 2, 1. The loop needs whole triangles, so the count must be a
        // multiple of three.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    // The vertex count decides the width, not the indices in use, so all submeshes of a mesh get
    // the same one.
    if (IndexFormatFor(data.positions.size()) == IndexFormat::UInt32) {
        return AddAccessor(
            {WriteBuffer(indices, ElementArrayBufferTarget), UIntComponentType, indices.size(), "SCALAR"});
    }
    const std::vector<uint16_t> narrow(indices.begin(), indices.end());
    return AddAccessor({WriteBuffer(narrow, ElementArrayBufferTarget), UShortComponentType, narrow.size(), "SCALAR"});
}

std::string Builder::Assemble() {
    PadChunk(binary, 0);
    std::string json = BuildJson();
    // Padded with spaces, which JSON ignores at its end, and before the lengths are written, as
    // those include the padding. 101 bytes of JSON and 36 of data give 28 + 104 + 36 = 168.
    PadChunk(json, ' ');

    std::string file;
    AppendWords(file, {GlbMagic, GlbVersion, kHeadersLength + json.size() + binary.size()});
    AppendWords(file, {json.size(), JsonChunkType});
    file += json;
    AppendWords(file, {binary.size(), BinChunkType});
    file += binary;
    return file;
}

}  // namespace vantrel::Dorvan
