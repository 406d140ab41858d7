/*
 * Exports a small generated terrain to a temporary bundle folder and checks what lands on disk:
 * the GLB, the PNG images and the JSON description. SetUp builds the scene and the exporter; each
 * test then changes settings, exports, and reads the files back with Glb, Metadata or PngFile.
 * Heights and colours are compared with the terrain's own answers, so the files and the surface
 * query have to agree. The remaining tests cover refusals, thrown errors and the choice of default
 * paths.
 */
#include <nlohmann/json.hpp>

#include "dorvan/export/TerrainAndHybridScatterBundleExporter.h"
#include "dorvan/export/TerrainGLBExporter.h"
#include "dorvan/terrain/TerrainTest.h"
#include "engine/platform/Folders.h"
#include "support/ExportedFiles.h"

namespace vantrel::Dorvan {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The stamp covers only part of the box, so that the capture area's own coordinates matter.
class TerrainGLBExporterTest : public TerrainAuthoringTest {
protected:
    // Spans x from 0 to 20 and z from 30 to 75, as the bounds in the expected description confirm.
    static constexpr Rect kStamped{0, 30, 20, 45};

    void SetUp() override {
        TerrainAuthoringTest::SetUp();
        Load([&] {
            AddStamp(Incline, kStamped);
            // The two discs sit in opposite corners of the area and in different channels, so a
            // flipped image or swapped channels would show up.
            AddDisc(rig.detailPass->greenChannel, {5, 39}, 6);
            AddDisc(rig.detailPass->alphaChannel, {15, 66}, 6);
            rig.meshSystem->vertexDensity = 2;
            exporter = AddChild("Exporter")->AddComponent<TerrainGLBExporter>();
            slab = Create<Mesh>(MeshData{.positions = {kZero, kForward, kRight}, .subMeshes = {{0, 1, 2}}}, "Slab");
        });
        // The scene has to run once before the tests export from it or query its heights.
        Step();
    }

    // Adds an object with the slab mesh to the exporter's list and returns its renderer. The
    // single material slot is null, so callers that need no slots clear sharedMaterials
    // themselves.
    Handle<MeshRenderer> AddListed(std::string name, const Vec3& position) {
        const auto object = SceneObject::Create(std::move(name));
        object->transform().SetPosition(position);
        return exporter->additionalMeshRenderers.emplace_back(MeshRenderer::AddTo(*object, slab, nullptr));
    }

    // Returns everything in the folder, including files left by an earlier export in the same
    // test. Directory order is unspecified, so the callers that compare names expect a single
    // file.
    std::vector<std::string> FilesAfterExport() {
        EXPECT_EQ(exporter->ExportTerrainBundle(bundle), bundle);
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(bundle)) names.push_back(file.path().filename());
        return names;
    }

    GlbFile Glb() const { return GlbFile(Files::Read(bundle / "mesh.glb")); }
    nlohmann::json Metadata() const { return nlohmann::json::parse(Files::Read(bundle / "metadata.json")); }

    Handle<TerrainGLBExporter> exporter;
    Handle<Mesh> slab;
    // The empty last element makes the path end in a separator, so its filename() is empty. The
    // description must still call the bundle "hills".
    fs::path bundle = dataFolder.Path() / "exports" / "hills" / "";
};

TEST_F(TerrainGLBExporterTest, TheSurfaceSpansTheCaptureAreaAtTheTerrainsHeights) {
    exporter->includeVertexColorsInGlb = true;
    rig.meshSystem->meshHeightOffset = 0.5f;
    ASSERT_TRUE(exporter->ExportTerrainGLB(bundle / "mesh.glb"));

    const GlbFile glb = Glb();
    const std::vector<Vec3> points = glb.Vectors("Ground");
    // Two vertices per unit over 20 by 45 units give 40 by 90.
    ASSERT_EQ(points.size(), 40U * 90U);
    // Vertices run from the area's lowest corner to its highest; z is negated back because the GLB
    // stores it mirrored.
    EXPECT_EQ(Vec2(points.front().x, -points.front().z), kStamped.Min());
    EXPECT_EQ(Vec2(points.back().x, -points.back().z), kStamped.Max());
    for (const Vec3& point : points) ASSERT_NEAR(point.y, HeightAt(point.x, -point.z) + 0.5f, 0.01f);
    for (const Vec3& face : glb.FaceNormals(glb.Primitive("Ground"))) ASSERT_GT(face.y, 0);

    // Row 18, column 10 of rows 40 wide: x is 10 * 20 / 39 = 5.1 and z is 30 + 18 * 45 / 89 =
    // 39.1, next to the centre of the green disc.
    const size_t onTheDisc = 18 * 40 + 10;
    // A surface rising 0.2 along x and 0.05 along z has the normal (-0.2, 1, -0.05), whose z
    // changes sign in the GLB.
    EXPECT_THAT(glb.Vectors("Ground", "NORMAL")[onTheDisc], IsNear(Normalized(Vec3(-0.2f, 1, 0.05f)), 0.02f));
    EXPECT_EQ(glb.Values<Color32>(glb.Primitive("Ground").attributes.at("COLOR_0"))[onTheDisc], Color32(0, 255, 0, 0));
}

TEST_F(TerrainGLBExporterTest, TheImagesDecodeToWhatTheSurfaceQueryAnswers) {
    exporter->placementTextureResolution = 32;
    // With 21 pixels there are 20 steps between the edges, so pixel 5 lies at exactly a quarter
    // and pixel 4 at a fifth.
    exporter->scatterTextureResolution = 21;
    FilesAfterExport();

    const PngFile placement(bundle / "placement.png");
    // The height is one and a half times the width, just as 128 gives 192 in the description
    // below, and not the 2.25 of the area itself.
    ASSERT_EQ(placement.size, Vec2i(32, 48));
    EXPECT_EQ(placement.channels, 3);
    const float bottom = Metadata()["boundsMin"]["y"], range = Metadata()["captureHeight"];
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The outermost pixels lie on the edges of the area, hence the division by 31 and 47
            // rather than by the size.
            const Vec2 place = kStamped.Min() + kStamped.Size() * Vec2(x, y) / Vec2(31, 47);
            // Red is the high byte and green the low one. Red alone would step by about 20 / 256 =
            // 0.08, far coarser than the tolerance of 0.01.
            const float share = static_cast<float>(256 * placement.At(x, y, 0) + placement.At(x, y, 1)) / 65535;
            ASSERT_NEAR(bottom + range * share, HeightAt(place.x, place.y), 0.01f) << x << ", " << y;
        }
    }
    EXPECT_NEAR(placement.At(16, 24, 2), 252, 1);

    // The green disc lies at a quarter of the width and a fifth of the length, the road's opposite it.
    const PngFile sdf(bundle / "sdf.png"), density(bundle / "scatter-density.png"), road(bundle / "scatter-road.png");
    EXPECT_THAT((std::array{sdf.At(15, 27, 1), density.At(5, 4, 1), sdf.At(45, 108, 3), road.At(15, 16, 0)}),
                Each(255));
    EXPECT_THAT((std::array{sdf.At(15, 27, 3), road.At(5, 4, 0), sdf.At(45, 108, 1), density.At(15, 16, 1)}), Each(0));
}

TEST_F(TerrainGLBExporterTest, TheDescriptionHasItsFixedLayout) {
    const auto post = AddListed("Post", {1, 2, 3});
    // Without materials the object still counts one submesh and one primitive, but its list of
    // submeshes is empty.
    post->sharedMaterials.clear();
    exporter->exportOrigin = &post->transform();
    // The null entry is skipped, so only one water plane is described.
    exporter->waterPlanes = {nullptr, &post->transform()};
    // The mappings are written as entered, with the leading space, while the tag resolved for the
    // terrain's slot is trimmed. The second pattern needs a JSON escape.
    exporter->materialTagMappings = {{.namePattern = "terrain", .tag = " soil"}, {.namePattern = "\x02"}};
    // This also drops both scatter images, whose names become null although their sizes are still
    // given.
    exporter->exportSdfTexture = false;
    FilesAfterExport();

    // Positions here keep the engine's axes, so z is not negated as it is in the GLB. Ground is
    // listed although the bundle's GLB leaves it out by default, and Post is listed although it
    // lies outside the bounds.
    EXPECT_EQ(Files::Read(bundle / "metadata.json"), R"json({
  "name": "hills",
  "mesh": "mesh.glb",
  "sdfTexture": null,
  "placementTexture": "placement.png",
  "scatterDensityTexture": null,
  "scatterRoadTexture": null,
  "sdfSize": {"width": 60, "height": 135},
  "placementSize": {"width": 128, "height": 192},
  "scatterDensitySize": {"width": 512, "height": 512},
  "scatterRoadSize": {"width": 512, "height": 512},
  "placementEncoding": "height16-rg+steepness8-b-rgb24",
  "originName": "Post",
  "slingshotTransform": {
    "position": {"x": 1, "y": 2, "z": 3},
    "rotation": {"x": 0, "y": 0, "z": 0},
    "scale": {"x": 1, "y": 1, "z": 1}
  },
  "boundsMin": {"x": 0, "y": -5, "z": 30},
  "boundsSize": {"x": 20, "y": 20, "z": 45},
  "boundsCenter": {"x": 10, "y": 5, "z": 52.5},
  "captureHeight": 20,
  "fallbackMaterialTag": "default",
  "grassPlacement": {
    "densitySource": "sdfTexture",
    "placementSource": "placementTexture",
    "heightSource": "placementTexture",
    "steepnessSource": "placementTexture",
    "heightChannels": "rg",
    "steepnessChannel": "b"
  },
  "materialTagMappings": [
    {"source": "terrain", "tag": " soil"},
    {"source": "\u0002", "tag": ""}
  ],
  "objects": [
    {
      "name": "Ground",
      "type": "terrain",
      "meshName": "Ground_Export",
      "submeshCount": 1,
      "primitiveCount": 1,
      "submeshes": [
        {"slotName": "Terrain", "runtimeMaterialTag": "soil"}
      ]
    },
    {
      "name": "Post",
      "type": "additional",
      "meshName": "Slab",
      "submeshCount": 1,
      "primitiveCount": 1,
      "submeshes": [

      ]
    }
  ],
  "waterPlanes": [
    {
      "position": {"x": 1, "y": 2, "z": 3},
      "rotation": {"x": 0, "y": 0, "z": 0},
      "scale": {"x": 1, "y": 1, "z": 1}
    }
  ],
  "coordinateMapping": {
    "u": "(positionX - boundsMin.x) / boundsSize.x",
    "v": "(positionZ - boundsMin.z) / boundsSize.z"
  }
})json");
}

TEST_F(TerrainGLBExporterTest, TheSwitchesChooseTheObjectsAndTheFiles) {
    const auto inside = AddListed("Inside", {5, 0, 40});
    AddListed("Outside", {-5, 0, 40});
    AddListed("Off", {5, 0, 40})->SetEnabled(false);
    // The repeated renderer must be exported only once and the null one ignored.
    exporter->additionalMeshRenderers.insert(exporter->additionalMeshRenderers.end(), {inside, nullptr});
    exporter->exportSdfTexture = exporter->exportPlacementTexture = exporter->exportMetadataJson = false;
    EXPECT_THAT(FilesAfterExport(), ElementsAre("mesh.glb"));
    // Ground is missing because a bundle adds the surface only on request, whereas
    // ExportTerrainGLB writes it without that switch. A disabled renderer is left out too.
    EXPECT_THAT(Glb().NodeNames(), ElementsAre("Inside", "Outside"));

    exporter->includeTerrainSurfaceInGlb = exporter->includeInactiveMeshPasses = true;
    exporter->filterAdditionalObjectsByCaptureVolume = true;
    FilesAfterExport();
    // Outside starts at x = -5 and its slab is one unit wide, so it ends before the area begins at
    // 0.
    EXPECT_THAT(Glb().NodeNames(), ElementsAre("Ground", "Inside", "Off"));

    // A GLB of an earlier export is only removed when one is wanted and there is nothing to put in it.
    exporter->additionalMeshRenderers.clear();
    exporter->includeTerrainSurfaceInGlb = exporter->exportMeshGlb = false;
    EXPECT_THAT(FilesAfterExport(), ElementsAre("mesh.glb"));
    exporter->exportMeshGlb = exporter->exportMetadataJson = true;
    EXPECT_THAT(FilesAfterExport(), ElementsAre("metadata.json"));
    EXPECT_TRUE(Metadata()["mesh"].is_null());
}

TEST_F(TerrainGLBExporterTest, UnusableSettingsWarnAndWriteNothing) {
    // Checks that the result is empty, that there was exactly one warning, and that not even the
    // parent folder was created. No successful export may therefore come earlier in this test.
    const auto expectRefusal = [&](const std::optional<fs::path>& result, const std::string& warning) {
        EXPECT_FALSE(result);
        EXPECT_THAT(TakeProblems(), ElementsAre(warning));
        EXPECT_FALSE(fs::exists(dataFolder.Path() / "exports"));
    };
    const auto lost = Spawn<TerrainGLBExporter>("Lost");
    // The path is empty as well, so this pins the order of the checks: a bundle looks for the
    // generator first, while the single GLB below complains about its path first.
    expectRefusal(lost->ExportTerrainBundle(""), "TerrainGLBExporter could not find a GPUTerrainGenerator.");
    expectRefusal(lost->ExportTerrainGLB(" "), "Terrain GLB export path is empty.");
    expectRefusal(exporter->ExportTerrainBundle(" "), "Terrain export bundle path is empty.");

    rig.meshSystem->SetEnabled(false);
    expectRefusal(exporter->ExportTerrainGLB(bundle / "a.glb"), "No generated terrain meshes were found to export.");
    // Without a refresh, the terrain generated earlier stays in place while the bounds move 100
    // units away from it.
    exporter->refreshTerrainBeforeExport = false;
    rig.generator->boundsOffset.x += 100;
    expectRefusal(exporter->ExportTerrainBundle(bundle),
                  "Terrain export volume does not overlap the generated terrain.");
}

TEST_F(TerrainGLBExporterTest, AnErrorReachesTheCallerAndLeavesNoMeshBehind) {
    // A complete first export supplies the description that must survive and settles the number of
    // meshes before it is counted.
    FilesAfterExport();
    const std::string description = Files::Read(bundle / "metadata.json");
    const int meshes = ObjectTable::CountByType()["Mesh"];

    // The parent of the target is an image file, so no folder can be made there.
    EXPECT_THROW(exporter->ExportTerrainGLB(bundle / "sdf.png" / "mesh.glb"), std::system_error);
    exporter->exportOrigin = &SceneObject::Create("Far")->transform();
    exporter->exportOrigin->SetLocalPosition({kInfinity, 0, 0});
    EXPECT_THROW(exporter->ExportTerrainBundle(bundle), std::domain_error);
    // The failed export must not have replaced the older description.
    EXPECT_EQ(Files::Read(bundle / "metadata.json"), description);
    // Meshes made for an export have to be released on the throwing path too.
    EXPECT_EQ(ObjectTable::CountByType()["Mesh"], meshes);
}

TEST_F(TerrainGLBExporterTest, WithoutMapsTheDescriptionSaysSo) {
    rig.generator->heightPass = nullptr;
    rig.generator->detailPass = nullptr;
    AddListed("Post", kZero);
    // Without the maps, even a listed renderer yields neither a GLB nor an entry under objects.
    EXPECT_THAT(FilesAfterExport(), ElementsAre("metadata.json"));
    const nlohmann::json metadata = Metadata();
    for (const char* key : {"mesh", "sdfSize", "placementTexture", "placementEncoding", "originName"}) {
        EXPECT_TRUE(metadata.at(key).is_null()) << key;
    }
    // The area is now 40 wide instead of the 20 that the stamp covers.
    EXPECT_EQ(metadata["boundsSize"]["x"], 40);
    EXPECT_TRUE(metadata["objects"].empty());
}

TEST_F(TerrainGLBExporterTest, NoBundleNameLeadsOutOfTheExportFolder) {
    EXPECT_EQ(exporter->GetDefaultOutputPath(), Folders::Desktop() / "TerrainExports/terrain/mesh.glb");
    exporter->exportDirectory = " /exports ";
    // Separators and colons become underscores and everything from the last dot on is cut, so
    // "my:level.final" gives "my_level". If nothing but dots or blanks remains, as with ".hidden",
    // the name falls back to "terrain".
    const std::map<std::string, std::string> folders = {{"my:level.final", "my_level"},
                                                        {" \t", "terrain"},
                                                        {".", "terrain"},
                                                        {"..", "terrain"},
                                                        {"...", "terrain"},
                                                        {".hidden", "terrain"},
                                                        {"/etc", "_etc"},
                                                        {"../../up.x", ".._.._up"}};
    for (const auto& [name, folder] : folders) {
        exporter->exportBundleName = name;
        EXPECT_EQ(exporter->GetDefaultBundlePath(), "/exports/" + folder) << name;
    }
}

}  // namespace
}  // namespace vantrel::Dorvan
