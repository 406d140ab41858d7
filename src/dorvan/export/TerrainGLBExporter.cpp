/*
 * Runs the two exports, of a whole bundle and of a GLB alone, and writes their files. Both check
 * the path and the generator, refresh the terrain if asked, determine the area, and only then read
 * the maps back and collect mesh entries. A scope object owns the collected entries, so the meshes
 * made for an export last until its files are written and are released even when a step throws.
 * The remaining functions supply folder and bundle names that are usable as paths.
 */
#include "dorvan/export/TerrainGLBExporter.h"

#include "dorvan/export/ExportText.h"
#include "dorvan/export/GlbBuilder.h"
#include "dorvan/export/MaterialTagResolver.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace vantrel::Dorvan {
namespace {

namespace fs = std::filesystem;
using namespace ExportText;

fs::path GetPreferredExportRoot() {
    for (const fs::path& folder : {Folders::Desktop(), Folders::Documents()}) {
        // A blank path stands for a folder that is not available, so the next candidate is tried.
        if (!IsBlank(folder.string())) return folder;
    }
    return Folders::PersistentData();
}

/// Bundles travel, so this replaces what any common file system forbids.
std::string SanitizeFileName(std::string name) {
    if (IsBlank(name)) return {};
    const auto isForbidden = [](char character) {
        constexpr std::string_view kReserved = R"(<>:"/\|?*)";
        // Where char is signed, the bytes of a UTF-8 letter such as é are negative; without the
        // cast they would count as control characters and become underscores.
        return static_cast<unsigned char>(character) < ' ' || kReserved.find(character) != std::string_view::npos;
    };
    std::ranges::replace_if(name, isForbidden, '_');
    return Trimmed(name);
}

std::string FolderName(const fs::path& folder) {
    // A path that ends in a separator has an empty file name: for "out/cliff/" the parent
    // "out/cliff" supplies "cliff".
    return (folder.has_filename() ? folder : folder.parent_path()).filename().string();
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here, so an export can be repeated into the same
    // place.
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot create the folder " + folder.string());
}

// The return type converts to any empty optional, so functions with different results can all end
// with "return Refuse(...)".
std::nullopt_t Refuse(std::string_view warning) {
    Log::Write(Log::Severity::Warning, warning);
    return std::nullopt;
}

}  // namespace

TerrainGLBExporter::SubmeshMaterialInfo::SubmeshMaterialInfo(std::string slotName, std::string runtimeTag)
    : SlotName(std::move(slotName)), RuntimeTag(NonBlankOr(std::move(runtimeTag), "default")) {}

TerrainGLBExporter::MeshExportEntry::MeshExportEntry(std::string name, Handle<vantrel::Mesh> mesh,
                                                     const Mat4& localToWorld, std::vector<Color> colors,
                                                     bool ownedMesh, std::vector<SubmeshMaterialInfo> submeshInfo,
                                                     std::string entryType)
    : Name(std::move(name)),
      Mesh(std::move(mesh)),
      LocalToWorld(localToWorld),
      Colors(std::move(colors)),
      OwnedMesh(ownedMesh),
      SubmeshInfo(std::move(submeshInfo)),
      EntryType(NonBlankOr(std::move(entryType), "unknown")) {}

std::optional<fs::path> TerrainGLBExporter::ExportTerrainBundle(const fs::path& outputDirectory) {
    if (!RequireGenerator()) return std::nullopt;
    if (IsBlank(outputDirectory.string())) return Refuse("Terrain export bundle path is empty.");
    const std::optional<ExportArea> area = PrepareArea();
    if (!area) return std::nullopt;
    // The first change on disk; every refusal lies above this line.
    CreateFolder(outputDirectory);

    const MaterialTagResolver tags(materialTagMappings, fallbackTag);
    const CpuCaches maps = BuildCpuCaches();
    const BundleImages images = BuildImages(maps, *area);
    // Building the meshes is skipped when neither the GLB nor the description needs them.
    const EntriesScope collected{exportMeshGlb || exportMetadataJson ? CollectMeshEntries(maps, *area, tags)
                                                                     : Entries()};
    // A copy that shares the mesh handles. Only the collected list releases them, so each owned
    // mesh is destroyed once, and the description still receives the entries left out of the GLB.
    const Entries glbEntries = BuildGlbEntries(collected.entries);

    if (exportMeshGlb && glbEntries.empty()) {
        // Otherwise the mesh file of an earlier export would stay in the folder beside a
        // description that no longer matches it. Removing a file that does not exist is no error.
        fs::remove(outputDirectory / kMeshFile);
    } else if (exportMeshGlb) {
        Files::WriteAtomically(outputDirectory / kMeshFile, GlbBuilder::Build(glbEntries));
    }
    WriteImages(outputDirectory, images);
    if (exportMetadataJson) {
        Files::WriteAtomically(outputDirectory / kMetadataFile,
                               BuildMetadataJson(FolderName(outputDirectory), *area, images, collected.entries, tags,
                                                 !glbEntries.empty()));
    }
    Log::Info("Exported terrain bundle to: {}", outputDirectory.string());
    return outputDirectory;
}

std::optional<fs::path> TerrainGLBExporter::ExportTerrainGLB(const fs::path& outputPath) {
    if (IsBlank(outputPath.string())) return Refuse("Terrain GLB export path is empty.");
    if (!RequireGenerator()) return std::nullopt;
    const std::optional<ExportArea> area = PrepareArea();
    if (!area) return std::nullopt;

    const MaterialTagResolver tags(materialTagMappings, fallbackTag);
    // The maps are a temporary that lives until the end of this statement, which is enough: the
    // entries hold their own meshes and colors.
    const EntriesScope collected{CollectMeshEntries(BuildCpuCaches(), *area, tags)};
    if (collected.entries.empty()) return Refuse("No generated terrain meshes were found to export.");

    if (outputPath.has_parent_path()) CreateFolder(outputPath.parent_path());
    // The entries do not pass through BuildGlbEntries, so includeTerrainSurfaceInGlb has no effect
    // here.
    Files::WriteAtomically(outputPath, GlbBuilder::Build(collected.entries));
    Log::Info("Exported terrain GLB to: {}", outputPath.string());
    return outputPath;
}

// Must precede the other steps, which dereference the generator without a check.
bool TerrainGLBExporter::RequireGenerator() {
    ResolveGenerator();
    if (!generator) Log::Warning("TerrainGLBExporter could not find a GPUTerrainGenerator.");
    return static_cast<bool>(generator);
}

std::optional<TerrainGLBExporter::ExportArea> TerrainGLBExporter::PrepareArea() const {
    // Comes before the area is built, so that the area is taken from the height pass as the
    // refresh leaves it.
    if (refreshTerrainBeforeExport) RefreshMeshesImmediately();
    const ExportArea area = BuildExportArea();
    if (!area.IsValid()) return Refuse("Terrain export volume does not overlap the generated terrain.");
    return area;
}

void TerrainGLBExporter::WriteImages(const fs::path& folder, const BundleImages& images) const {
    const auto write = [&](bool wanted, const Image& image, const char* file) {
        // An image that could not be built is skipped without a warning.
        if (wanted && image) Files::WriteAtomically(folder / file, image->EncodePng());
    };
    write(exportSdfTexture, images.sdf, kSdfFile);
    write(exportPlacementTexture, images.placement, kPlacementFile);
    write(exportSdfTexture, images.scatterDensity, kScatterDensityFile);
    write(exportSdfTexture, images.scatterRoad, kScatterRoadFile);
}

fs::path TerrainGLBExporter::BuildBundleDirectoryPath() const {
    // With the default directory and the name cliff, the result is TerrainExports/cliff below the
    // preferred root. An absolute directory is used as it stands.
    const fs::path root = NonBlankOr(Trimmed(exportDirectory), "TerrainExports");
    return (root.is_absolute() ? root : GetPreferredExportRoot() / root) / BuildBundleName();
}

std::string TerrainGLBExporter::BuildBundleName() const {
    const std::string sanitized = SanitizeFileName(exportBundleName);
    // Drops one extension: "cliff.glb" gives "cliff" and "cliff.v2.glb" gives "cliff.v2". Without
    // a dot rfind returns npos, and substr keeps the whole name.
    const std::string name = sanitized.substr(0, sanitized.rfind('.'));
    // Joined to the root, these would name the root itself or its parent. ".." arrives here as "."
    // and ".glb" as an empty name.
    const bool namesAnotherFolder = name.empty() || name == "." || name == "..";
    return namesAnotherFolder ? "terrain" : name;
}

}  // namespace vantrel::Dorvan
