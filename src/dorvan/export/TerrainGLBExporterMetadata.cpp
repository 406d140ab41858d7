// The text of "metadata.json". The consumer relies on its layout and on the order of its members.
#include "dorvan/export/ExportText.h"
#include "dorvan/export/MaterialTagResolver.h"
#include "dorvan/export/TerrainGLBExporter.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace vantrel::Dorvan {
namespace {

using namespace ExportText;
using Exporter = TerrainGLBExporter;
using Texts = std::vector<std::string>;
/// Keys, and their values as JSON.
using Members = std::vector<std::pair<std::string_view, std::string>>;

// Written bare, without quotes, so that a reader sees a JSON null and not a string.
constexpr const char* kNull = "null";

/// One element a line, each a level deeper than the brackets. Without elements there is an empty line, which stays
/// empty at any depth.
std::string Block(char open, const Texts& elements, char close) {
    // Nesting works by repetition: an inner block arrives as finished text, and every enclosing
    // block indents all its lines once more. The elements "1" and "2" in square brackets give "[",
    // "  1,", "  2" and "]" on four lines.
    constexpr std::string_view kIndent = "  ";
    std::string body(elements.empty() ? "" : kIndent);
    const std::string lines = Joined(elements, ",\n");
    for (size_t i = 0; i < lines.size(); ++i) {
        body += lines[i];
        // Reading one past the last character is well defined for a `std::string` and yields a
        // null character, so a trailing newline needs no check of its own. Skipping the indent
        // before a second newline is what keeps the blank line of an empty block blank.
        if (lines[i] == '\n' && lines[i + 1] != '\n') body += kIndent;
    }
    return fmt::format("{}\n{}\n{}", open, body, close);
}

// Values are pasted in as they are, so they must already be JSON: text has to pass through
// `JsonString` first. Keys are not escaped either and must be plain. The vector keeps the members
// in the order they were written, which a map would not.
Texts Listed(const Members& members) {
    Texts texts;
    for (const auto& [key, value] : members) texts.push_back(fmt::format("\"{}\": {}", key, value));
    return texts;
}

std::string ArrayBlock(const Texts& elements) {
    return Block('[', elements, ']');
}

std::string ObjectBlock(const Members& members) {
    return Block('{', Listed(members), '}');
}

std::string ObjectLine(const Members& members) {
    // In a format string a doubled brace stands for a literal one, so the outer pairs print the
    // object's braces and the inner pair takes the members, as in {"x": 1, "y": 2}.
    return fmt::format("{{{}}}", Joined(Listed(members), ", "));
}

std::string StringIf(bool present, std::string_view text) {
    return present ? JsonString(text) : kNull;
}

std::string FormatVector3Json(const Vec3& v) {
    return ObjectLine({{"x", JsonNumber(v.x)}, {"y", JsonNumber(v.y)}, {"z", JsonNumber(v.z)}});
}

std::string SizeJson(const std::optional<Bitmap>& image) {
    if (!image) return kNull;
    return ObjectLine({{"width", std::to_string(image->Width())}, {"height", std::to_string(image->Height())}});
}

// An unset handle is written as the identity, with zero position and rotation and a scale of one,
// so the object has the same members either way.
std::string TransformJson(const Handle<Transform>& place) {
    return ObjectBlock({{"position", FormatVector3Json(place ? place->Position() : kZero)},
                        {"rotation", FormatVector3Json(place ? place->EulerAngles() : kZero)},
                        {"scale", FormatVector3Json(place ? place->LossyScale() : kOne)}});
}

// The sources name members of the metadata, not files; a reader looks up the file name under that
// member. The channels must match what `BuildPlacementTexture` packs: height in red and green,
// steepness in blue. Change both together.
std::string GrassPlacementJson(bool hasSdf, bool hasPlacement) {
    const std::string placement = StringIf(hasPlacement, "placementTexture");
    return ObjectBlock({{"densitySource", StringIf(hasSdf, "sdfTexture")},
                        {"placementSource", placement},
                        {"heightSource", placement},
                        {"steepnessSource", placement},
                        {"heightChannels", StringIf(hasPlacement, "rg")},
                        {"steepnessChannel", StringIf(hasPlacement, "b")}});
}

std::string MaterialTagMappingsJson(const std::vector<Exporter::MaterialTagMapping>& mappings) {
    Texts lines;
    for (const auto& [material, namePattern, tag] : mappings) {
        // An assigned material takes precedence over the pattern, which is written only when there
        // is no material.
        lines.push_back(
            ObjectLine({{"source", JsonString(material ? material->Name() : namePattern)}, {"tag", JsonString(tag)}}));
    }
    return ArrayBlock(lines);
}

// The mesh is dereferenced unchecked, so an entry must have one. The slots come from `SubmeshInfo`
// while the counts come from the mesh itself; nothing here compares the two.
std::string EntryJson(const Exporter::MeshExportEntry& entry) {
    Texts slots;
    for (const auto& [slotName, tag] : entry.SubmeshInfo) {
        slots.push_back(ObjectLine({{"slotName", JsonString(slotName)}, {"runtimeMaterialTag", JsonString(tag)}}));
    }
    // Our meshes hold nothing but triangles, so every submesh counts as a primitive.
    const std::string subMeshCount = std::to_string(entry.Mesh->SubMeshCount());
    return ObjectBlock({{"name", JsonString(entry.Name)},
                        {"type", JsonString(entry.EntryType)},
                        {"meshName", JsonString(entry.Mesh->Name())},
                        {"submeshCount", subMeshCount},
                        {"primitiveCount", subMeshCount},
                        {"submeshes", ArrayBlock(slots)}});
}

std::string ObjectsJson(const Exporter::Entries& entries) {
    Texts blocks;
    // Blocks keep the order of the entries, and an empty list gives an empty array rather than
    // null.
    std::ranges::transform(entries, std::back_inserter(blocks), EntryJson);
    return ArrayBlock(blocks);
}

std::string WaterPlanesJson(const std::vector<Handle<Transform>>& planes) {
    Texts blocks;
    for (const Handle<Transform>& plane : planes) {
        // Unset planes are left out, so the array can be shorter than `waterPlanes` and an index
        // in one need not match the other.
        if (plane) blocks.push_back(TransformJson(plane));
    }
    return ArrayBlock(blocks);
}

}  // namespace

// Needs a `generator`, which is dereferenced unchecked; its height pass may be missing, and the
// capture height is then 0. Without an `exportOrigin` the name is null and the transform is the
// identity.
std::string Exporter::BuildMetadataJson(std::string_view baseName, const ExportArea& area, const BundleImages& images,
                                        const Entries& entries, const MaterialTagResolver& tags,
                                        bool hasGlbEntries) const {
    // The order of this list is the order in the file, so a new member's position matters. File
    // names depend on the export switches as well as on the images, whereas sizes, encoding and
    // grass sources depend on the images alone. The coordinate mapping is a formula given as text:
    // with a `boundsMin.x` of -50 and a `boundsSize.x` of 200, a position of 0 on x has a u of
    // 0.25.
    return ObjectBlock({
        {"name", JsonString(baseName)},
        {"mesh", StringIf(exportMeshGlb && hasGlbEntries, kMeshFile)},
        {"sdfTexture", StringIf(exportSdfTexture && images.sdf, kSdfFile)},
        {"placementTexture", StringIf(exportPlacementTexture && images.placement, kPlacementFile)},
        {"scatterDensityTexture", StringIf(exportSdfTexture && images.scatterDensity, kScatterDensityFile)},
        {"scatterRoadTexture", StringIf(exportSdfTexture && images.scatterRoad, kScatterRoadFile)},
        {"sdfSize", SizeJson(images.sdf)},
        {"placementSize", SizeJson(images.placement)},
        {"scatterDensitySize", SizeJson(images.scatterDensity)},
        {"scatterRoadSize", SizeJson(images.scatterRoad)},
        {"placementEncoding", StringIf(images.placement.has_value(), "height16-rg+steepness8-b-rgb24")},
        {"originName", exportOrigin ? JsonString(exportOrigin->Name()) : kNull},
        {"slingshotTransform", TransformJson(exportOrigin)},
        {"boundsMin", FormatVector3Json(area.WorldBounds.Min())},
        {"boundsSize", FormatVector3Json(area.WorldBounds.Size())},
        {"boundsCenter", FormatVector3Json(area.WorldBounds.center)},
        {"captureHeight", JsonNumber(generator->heightPass ? generator->heightPass->captureHeight : 0)},
        {"fallbackMaterialTag", JsonString(tags.FallbackTag())},
        {"grassPlacement", GrassPlacementJson(images.sdf.has_value(), images.placement.has_value())},
        {"materialTagMappings", MaterialTagMappingsJson(materialTagMappings)},
        {"objects", ObjectsJson(entries)},
        {"waterPlanes", WaterPlanesJson(waterPlanes)},
        {"coordinateMapping", ObjectBlock({{"u", JsonString("(positionX - boundsMin.x) / boundsSize.x")},
                                           {"v", JsonString("(positionZ - boundsMin.z) / boundsSize.z")}})},
    });
}

}  // namespace vantrel::Dorvan
