#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace vantrel {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace vantrel

namespace vantrel::Dorvan {

class GPUTerrainGenerator;
class GPUTerrainMeshSystem;

/// Writes a generated terrain and chosen scene objects as a bundle for a web consumer: a GLB scene, four images of the
/// terrain's maps and a description (see docs/tools.md). It sits on or below its generator, or refers to it.
///
/// Unusable settings end an export with a warning and no result, before anything is written. File and format errors
/// are thrown.
class TerrainGLBExporter : public Component {
public:
    class GlbBuilder;
    class MaterialTagResolver;

    /// Tells the consumer which of its own materials stands for one of ours.
    struct MaterialTagMapping {
        Handle<Material> material;
        std::string namePattern;  ///< used without a material: a whole name, in any case; no wildcards
        std::string tag;
    };

    /// One material slot of an exported object.
    struct SubmeshMaterialInfo {
        explicit SubmeshMaterialInfo(std::string slotName = {}, std::string runtimeTag = {});

        std::string SlotName;
        std::string RuntimeTag;  ///< "default" in place of a blank one
    };

    /// One exported object.
    struct MeshExportEntry {
        static constexpr const char* kTerrain = "terrain";
        static constexpr const char* kAdditional = "additional";

        MeshExportEntry(std::string name, Handle<vantrel::Mesh> mesh, const Mat4& localToWorld,
                        std::vector<Color> colors = {}, bool ownedMesh = false,
                        std::vector<SubmeshMaterialInfo> submeshInfo = {}, std::string entryType = {});

        std::string Name;
        Handle<vantrel::Mesh> Mesh;
        Mat4 LocalToWorld;
        std::vector<Color> Colors;  ///< used only when there is one for each vertex
        bool OwnedMesh;             ///< made for this export, and destroyed when it ends
        std::vector<SubmeshMaterialInfo> SubmeshInfo;
        std::string EntryType;  ///< "unknown" in place of a blank one
    };
    using Entries = std::vector<MeshExportEntry>;

    /// The part of the generator's box that holds terrain.
    struct ExportArea {
        Bounds WorldBounds;
        Vec2 UvMin;  ///< its x and z range in the maps' coordinates
        Vec2 UvMax;

        bool IsValid() const { return WorldBounds.extents.x > 0 && WorldBounds.extents.z > 0; }
    };

    // What is exported
    Handle<GPUTerrainGenerator> generator;  ///< the nearest on this object or above it when left empty
    Handle<Transform> exportOrigin;         ///< described as the slingshot
    std::vector<Handle<MeshRenderer>> additionalMeshRenderers;
    std::vector<Handle<Transform>> waterPlanes;
    bool includeInactiveMeshPasses = false;  ///< and inactive additional renderers
    bool filterAdditionalObjectsByCaptureVolume = false;
    bool includeTerrainSurfaceInGlb = false;
    bool includeVertexColorsInGlb = false;  ///< the detail map's four masks, on the terrain
    bool refreshTerrainBeforeExport = true;
    std::vector<MaterialTagMapping> materialTagMappings;
    std::string fallbackTag = "default";

    // Which files are written, and where
    bool exportMeshGlb = true;
    bool exportSdfTexture = true;  ///< and the two scatter images
    bool exportPlacementTexture = true;
    bool exportMetadataJson = true;
    int placementTextureResolution = 128;            ///< its width, px
    int scatterTextureResolution = 512;              ///< their side, px
    std::string exportDirectory = "TerrainExports";  ///< a relative one lies on the user's desktop
    std::string exportBundleName = "terrain";

    /// Returns the folder.
    std::optional<std::filesystem::path> ExportTerrainBundle(const std::filesystem::path& outputDirectory);
    std::optional<std::filesystem::path> ExportTerrainBundle() { return ExportTerrainBundle(GetDefaultBundlePath()); }
    /// Writes the GLB alone, always with the terrain's surface, and returns the file.
    std::optional<std::filesystem::path> ExportTerrainGLB(const std::filesystem::path& outputPath);
    std::optional<std::filesystem::path> ExportTerrainGLB() { return ExportTerrainGLB(GetDefaultOutputPath()); }

    std::filesystem::path GetDefaultBundlePath() const { return BuildBundleDirectoryPath(); }
    std::filesystem::path GetDefaultOutputPath() const { return BuildBundleDirectoryPath() / kMeshFile; }

    /// The body of a JSON string, without its quotes.
    static std::string EscapeJson(std::string_view value);
    /// Seven significant digits, or nine where those would not read back as the same value.
    static std::string FormatFloat(float value);

private:
    using Image = std::optional<Bitmap>;

    /// The generator's maps, read back.
    struct CpuCaches {
        Image detail, height, normal;
    };

    /// The bundle's images. Row 0 lies at the area's least z, column 0 at its least x.
    struct BundleImages {
        Image sdf, placement, scatterDensity, scatterRoad;
    };

    /// Releases the entries of one export, however that ends.
    struct EntriesScope {
        const Entries entries;

        ~EntriesScope() { ReleaseMeshEntries(entries); }
    };

    static constexpr const char* kMeshFile = "mesh.glb";
    static constexpr const char* kSdfFile = "sdf.png";
    static constexpr const char* kPlacementFile = "placement.png";
    static constexpr const char* kScatterDensityFile = "scatter-density.png";
    static constexpr const char* kScatterRoadFile = "scatter-road.png";
    static constexpr const char* kMetadataFile = "metadata.json";

    // TerrainGLBExporter.cpp
    bool RequireGenerator();
    std::optional<ExportArea> PrepareArea() const;
    void WriteImages(const std::filesystem::path& folder, const BundleImages& images) const;
    std::filesystem::path BuildBundleDirectoryPath() const;
    std::string BuildBundleName() const;

    // TerrainGLBExporterCapture.cpp
    void ResolveGenerator();
    std::vector<Handle<GPUTerrainMeshSystem>> ExportedMeshPasses() const;
    void RefreshMeshesImmediately() const;
    ExportArea BuildExportArea() const;
    CpuCaches BuildCpuCaches() const;
    Entries CollectMeshEntries(const CpuCaches& maps, const ExportArea& area, const MaterialTagResolver& tags) const;
    MeshExportEntry BuildMeshEntry(const GPUTerrainMeshSystem& pass, const CpuCaches& maps, const ExportArea& area,
                                   const MaterialTagResolver& tags) const;
    void CollectAdditionalObjectEntries(Entries& entries, const ExportArea& area,
                                        const MaterialTagResolver& tags) const;
    Entries BuildGlbEntries(Entries entries) const;
    static void ReleaseMeshEntries(const Entries& entries);
    static float SampleHeightManualBilinear(const Bitmap& heights, const Vec2& uv);

    // TerrainGLBExporterImages.cpp
    BundleImages BuildImages(const CpuCaches& maps, const ExportArea& area) const;
    Bitmap BuildPlacementTexture(const Bitmap& heights, const Bitmap& normals, const ExportArea& area) const;

    // TerrainGLBExporterMetadata.cpp
    std::string BuildMetadataJson(std::string_view baseName, const ExportArea& area, const BundleImages& images,
                                  const Entries& entries, const MaterialTagResolver& tags, bool hasGlbEntries) const;
};

}  // namespace vantrel::Dorvan
