/*
 * Turns small meshes into binary glTF with Build and reads the bytes back through GlbFile, so that
 * both the exact file layout and the geometry a reader sees are pinned. The z axis is negated on
 * the way out, so expected positions, normals and index orders are the mirrored ones. Number
 * formatting, string escaping and material tags are tested directly, without a mesh.
 */
#include "dorvan/export/GlbBuilder.h"
#include "dorvan/export/MaterialTagResolver.h"
#include "support/ExportedFiles.h"
#include "support/GraphicsTest.h"

namespace vantrel::Dorvan {
namespace {

using namespace testing;
using Exporter = TerrainGLBExporter;
using Entry = Exporter::MeshExportEntry;
using Slot = Exporter::SubmeshMaterialInfo;

class GlbBuilderTest : public GraphicsTest {
protected:
    /// It faces up.
    static MeshData Triangle() { return {.positions = {kZero, kForward, kRight}, .subMeshes = {{0, 1, 2}}}; }
    static Entry EntryOf(MeshData data, const Mat4& matrix = Mat4(1)) {
        return {"Part", Create<Mesh>(std::move(data)), matrix};
    }
    static std::string Build(const Exporter::Entries& entries) { return Exporter::GlbBuilder::Build(entries); }
};

TEST(ExportText, FloatsAreShortButExactAndStringsAreValidJson) {
    // Each text has the fewest digits that read back as the same float: 0.1f needs one, the float
    // right after 1 needs nine. 1e7 switches to an exponent, while 12345678 stays plain because
    // all its digits count. Negative zero loses its sign.
    const std::vector<std::pair<float, std::string>> floats = {{-0.0f, "0"},
                                                               {0.1f, "0.1"},
                                                               {-2, "-2"},
                                                               {0.0001f, "0.0001"},
                                                               {0.00001f, "1E-05"},
                                                               {1234567, "1234567"},
                                                               {1e7f, "1E+07"},
                                                               {12345678, "12345678"},
                                                               {NAN, "NaN"},
                                                               {kInfinity, "Infinity"},
                                                               {-kInfinity, "-Infinity"},
                                                               {std::nextafter(1.0f, 2.0f), "1.00000012"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(Exporter::FormatFloat(value), text);
    // Letters beyond ASCII and the slash pass unchanged. A control character without a short
    // escape becomes four uppercase hex digits, so byte 1f gives 001F after the backslash and u.
    EXPECT_EQ(Exporter::EscapeJson("é\"\\/\t\n\r\x01\x1f"), R"(é\"\\/\t\n\r\u0001\u001F)");
}

TEST_F(GlbBuilderTest, TheFileHasItsFixedLayout) {
    Entry entry = EntryOf(Triangle(), TRS({1, 2, 3}));
    entry.Name = "A\"";
    entry.Colors = {{2, 0.5f, -1, 1}, kRed, kBlue};
    entry.SubmeshInfo = {Slot("Rock", "stone")};
    // The entry without a mesh comes first, so it would shift the node and mesh numbers if it were
    // not skipped entirely.
    const std::string file = Build({{"No mesh", nullptr, Mat4(1)}, entry});

    std::string json =
        R"({"asset":{"version":"2.0","generator":"Dorvan TerrainGLBExporter"},"scene":0,"scenes":[{"nodes":[0]}],)"
        R"("nodes":[{"name":"A\"","mesh":0}],"meshes":[{"name":"A\"","primitives":[{"attributes":{"POSITION":0,)"
        R"("NORMAL":1,"COLOR_0":2},"indices":3,"material":0,"extras":{"runtimeMaterialTag":"stone","SlotName":"Rock",)"
        R"("submeshIndex":0,"sourceObjectName":"A\""},"mode":4}]}],"materials":[{"name":"Rock","pbrMetallicRoughness":)"
        R"({"baseColorFactor":[1,1,1,1],"metallicFactor":0,"roughnessFactor":1},"doubleSided":false}],)"
        R"("buffers":[{"byteLength":92}],"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36,"target":34962},)"
        R"({"buffer":0,"byteOffset":36,"byteLength":36,"target":34962},)"
        R"({"buffer":0,"byteOffset":72,"byteLength":12,"target":34962},)"
        R"({"buffer":0,"byteOffset":84,"byteLength":6,"target":34963}],"accessors":[)"
        R"({"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[1,2,-4],"max":[2,2,-3]},)"
        R"({"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"},)"
        R"({"bufferView":2,"componentType":5121,"count":3,"type":"VEC4","normalized":true},)"
        R"({"bufferView":3,"componentType":5123,"count":3,"type":"SCALAR"}]})";
    while (json.size() % 4 != 0) json += ' ';
    // The JSON starts after 12 bytes of file header and 8 of chunk header, and is padded with
    // spaces to a multiple of four.
    EXPECT_EQ(file.substr(20, json.size()), json);
    // The 28 bytes are the file header and two chunk headers, 12 + 8 + 8. The data needs 36 + 36 +
    // 12 + 6 = 90 bytes and is padded to 92.
    EXPECT_EQ(file.size(), 28 + json.size() + 92);

    const GlbFile glb(file);
    // The matrix is baked into the vertices: kForward moves to (1, 2, 4) and is then mirrored to
    // (1, 2, -4).
    EXPECT_THAT(glb.Vectors("A\""), ElementsAre(Vec3(1, 2, -3), Vec3(1, 2, -4), Vec3(2, 2, -3)));
    EXPECT_THAT(glb.Vectors("A\"", "NORMAL"), Each(kUp));
    // Channels are clamped to 0 to 1 before they become bytes, so 2 gives 255 and -1 gives 0; 0.5
    // is 127.5 and rounds up to 128.
    EXPECT_EQ(glb.Values<Color32>(2).front(), Color32(255, 128, 0, 255));
    // Negating z reverses the winding, so the last two corners of each triangle are swapped to
    // keep it facing up.
    EXPECT_THAT(glb.Indices(glb.Primitive("A\"")), ElementsAre(0, 2, 1));
}

TEST_F(GlbBuilderTest, FacesAndNormalsPointOutwardsUnderAnyMatrix) {
    MeshData slope{.positions = {kZero, {0, 1, 1}, kRight}, .subMeshes = {{0, 1, 2}}};
    slope.RecalculateNormals();
    // The last two scales differ in handedness: one negative axis mirrors the mesh and calls for
    // another winding flip, while two negative axes amount to a rotation and must not.
    for (const Vec3& scale : {kOne, Vec3(1, 3, 0.5f), Vec3(-1, 2, 1), Vec3(-1, 1, -1)}) {
        const GlbFile glb(Build({EntryOf(slope, TRS(kOne, Euler(0, 40, 0), scale))}));
        const Vec3 face = glb.FaceNormals(glb.Primitive("Part")).at(0);
        EXPECT_GT(face.y, 0);
        // Under the uneven scale, normals transformed like plain directions would lean away from
        // the face.
        EXPECT_THAT(glb.Vectors("Part", "NORMAL"), Each(IsNear(face, 1e-5f)));
    }
    // A zero y scale has no inverse to derive normals from, yet the flattened triangle must still
    // get a usable one.
    const GlbFile flattened(Build({EntryOf(slope, TRS(kZero, kIdentity, {1, 0, 1}))}));
    EXPECT_THAT(flattened.Vectors("Part", "NORMAL"), Each(kUp));
}

TEST_F(GlbBuilderTest, EveryFilledSubmeshIsAPrimitiveWithIndicesAsWideAsItNeeds) {
    // 65535 vertices end at index 65534 and fit 16 bits. One more vertex would use index 65535,
    // which glTF reserves in 16-bit indices, so the type widens to 32 bits.
    for (const auto& [vertices, indexType] : {std::pair(65535U, 5123), std::pair(65536U, 5125)}) {
        MeshData data = Triangle();
        data.positions.resize(vertices);
        data.subMeshes = {{0, 1, 2}, {}, {0, 1, vertices - 1}};
        Entry entry = EntryOf(data);
        // One colour too few: colours that do not match the vertex count are dropped as a whole.
        entry.Colors.resize(vertices - 1);
        // Only the first of three submeshes is described, so the last one falls back to the
        // default material name and tag.
        entry.SubmeshInfo = {Slot("Rock", "stone")};

        const GlbFile glb(Build({entry}));
        const tinygltf::Primitive& last = glb.Primitive("Part", 1);
        EXPECT_EQ(glb.model.accessors.at(last.indices).componentType, indexType);
        EXPECT_THAT(glb.Indices(last), ElementsAre(0, vertices - 1, 1));
        EXPECT_FALSE(last.attributes.contains("COLOR_0"));
        EXPECT_EQ(glb.model.materials.at(last.material).name, "Material");
        // The empty submesh yields no primitive, but the index still counts it: primitive 1
        // reports submesh 2.
        EXPECT_EQ(last.extras.Get("submeshIndex").GetNumberAsInt(), 2);
        EXPECT_EQ(last.extras.Get("runtimeMaterialTag").Get<std::string>(), "default");
    }
}

TEST_F(GlbBuilderTest, NothingToWriteAndNumbersThatAreNotFiniteAreErrors) {
    const Entry faceless = EntryOf({.positions = {kZero}, .subMeshes = {{}}});
    EXPECT_THAT(
        [&] {
            Build({EntryOf({}), faceless});
        },
        ThrowsMessage<std::runtime_error>(StrEq("No valid terrain meshes were available to export.")));
    for (const float x : {kInfinity, NAN}) {
        MeshData data = Triangle();
        data.positions[1].x = x;
        // A domain_error is not a runtime_error, so callers can tell bad numbers from having
        // nothing to export.
        EXPECT_THROW(Build({EntryOf(data)}), std::domain_error);
    }
}

TEST_F(GlbBuilderTest, TagsAreFoundByMaterialThenByName) {
    const auto named = [](std::string name) { return Create<Material>("Standard/Lit", std::move(name)); };
    const Handle<Material> ice = named("Ice");
    const std::vector<Exporter::MaterialTagMapping> mappings = {{ice, "ignored", "early"}, {ice, "", " late "},
                                                                {{}, "Rock ", "stone"},    {{}, "rock", "shadowed"},
                                                                {{}, "Mud", " "},          {{}, "ÉTÉ", "summer"}};
    const Exporter::MaterialTagResolver tags(mappings, " other ");

    EXPECT_EQ(tags.Resolve(ice), "late");
    // For the material itself and for this text, the later of the two ice mappings wins. Another
    // material that is merely named Ice gets "early" below.
    EXPECT_EQ(tags.Resolve("ICE"), "late");
    EXPECT_EQ(tags.Resolve(Handle<Material>()), "other");
    // Names are compared whole, trimmed, without regard to case and without the instance suffix,
    // and the first match wins. A pattern is not consulted when its mapping has a material, and a
    // blank tag counts as no match.
    const std::map<std::string, std::string> byName = {{"Ice", "early"},     {" ROCK (Instance)", "stone"},
                                                       {"Rocks", "other"},   {"Mud", "other"},
                                                       {"ignored", "other"}, {"été", "summer"}};
    for (const auto& [name, tag] : byName) EXPECT_EQ(tags.Resolve(named(name)), tag) << name;
    EXPECT_EQ(Exporter::MaterialTagResolver({}, " ").FallbackTag(), "default");
}

}  // namespace
}  // namespace vantrel::Dorvan
