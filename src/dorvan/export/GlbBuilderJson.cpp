// The JSON chunk: compact, with its members in a fixed order.
#include "dorvan/export/ExportText.h"
#include "dorvan/export/GlbBuilder.h"

namespace vantrel::Dorvan {
namespace {

using namespace ExportText;
using Builder = TerrainGLBExporter::GlbBuilder;

// The extra arguments go unchanged to the Json of each element, which is how all primitives of a
// mesh receive the same attributes.
template <class Def, class... Arguments>
std::string ArrayOf(const std::vector<Def>& definitions, const Arguments&... arguments) {
    std::vector<std::string> elements;
    elements.reserve(definitions.size());
    for (const Def& definition : definitions) elements.push_back(definition.Json(arguments...));
    return fmt::format("[{}]", Joined(elements, ","));
}

// A count of 3 gives [0,1,2]. BuildJson lists every node as a root of the scene this way.
std::string IndicesBelow(size_t count) {
    std::vector<std::string> indices;
    for (size_t i = 0; i < count; ++i) indices.push_back(std::to_string(i));
    return fmt::format("[{}]", Joined(indices, ","));
}

// The text brings its own leading comma, so it can follow the last fixed member. Without a value
// the key is left out altogether.
std::string OptionalVector(std::string_view key, const std::optional<Vec3>& v) {
    return v ? fmt::format(R"(,"{}":[{},{},{}])", key, JsonNumber(v->x), JsonNumber(v->y), JsonNumber(v->z)) : "";
}

}  // namespace

std::string Builder::BufferViewDef::Json() const {
    return fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{},"target":{}}})", ByteOffset, ByteLength, Target);
}

// Type is put between the quotes unescaped, so it has to be a plain glTF name such as VEC3. A
// missing normalized member means false in glTF.
std::string Builder::AccessorDef::Json() const {
    return fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}{}{}}})", BufferView,
                       ComponentType, Count, Type, Normalized ? R"(,"normalized":true)" : "",
                       OptionalVector("min", Min), OptionalVector("max", Max));
}

// The attributes come without their braces, which are added here; extras is where glTF lets an
// application keep data of its own.
std::string Builder::PrimitiveDef::Json(std::string_view attributes) const {
    const std::string extras =
        fmt::format(R"({{"runtimeMaterialTag":{},"SlotName":{},"submeshIndex":{},"sourceObjectName":{}}})",
                    JsonString(RuntimeTag), JsonString(SlotName), SubMeshIndex, JsonString(SourceObjectName));
    return fmt::format(R"({{"attributes":{{{}}},"indices":{},"material":{},"extras":{},"mode":{}}})", attributes,
                       IndexAccessor, MaterialIndex, extras, TriangleMode);
}

std::string Builder::GltfMeshDef::Json() const {
    // Built once, because the submeshes share their vertex accessors and differ only in indices,
    // material and extras.
    std::string attributes = fmt::format(R"("POSITION":{},"NORMAL":{})", PositionAccessor, NormalAccessor);
    if (ColorAccessor) attributes += fmt::format(R"(,"COLOR_0":{})", *ColorAccessor);
    return fmt::format(R"({{"name":{},"primitives":{}}})", JsonString(Name), ArrayOf(Primitives, attributes));
}

std::string Builder::MaterialDef::Json() const {
    // An argument of the format, not part of it, so its braces are not doubled. glTF reads a
    // missing metallicFactor as 1, hence the explicit 0.
    constexpr std::string_view kMattWhite = R"({"baseColorFactor":[1,1,1,1],"metallicFactor":0,"roughnessFactor":1})";
    return fmt::format(R"({{"name":{},"pbrMetallicRoughness":{},"doubleSided":false}})", JsonString(Name), kMattWhite);
}

// Needs no matrix, since the positions are already in world space.
std::string Builder::NodeDef::Json() const {
    return fmt::format(R"({{"name":{},"mesh":{}}})", JsonString(Name), MeshIndex);
}

// The buffer's length is the size of binary at the time of the call, so every writer must have run
// before.
std::string Builder::BuildJson() const {
    return fmt::format(R"({{"asset":{{"version":"2.0","generator":"Dorvan TerrainGLBExporter"}},)"
                       R"("scene":0,"scenes":[{{"nodes":{}}}],"nodes":{},"meshes":{},"materials":{},)"
                       R"("buffers":[{{"byteLength":{}}}],"bufferViews":{},"accessors":{}}})",
                       IndicesBelow(nodes.size()), ArrayOf(nodes), ArrayOf(meshes), ArrayOf(materials), binary.size(),
                       ArrayOf(bufferViews), ArrayOf(accessors));
}

}  // namespace vantrel::Dorvan
