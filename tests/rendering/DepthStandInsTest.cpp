/*
 * Checks the simplified meshes that DepthStandIns supplies in place of detailed ones. Simplified
 * is tested directly for triangle count and outline, then For and Prepare for when a copy is made,
 * handed out, renewed and dropped. The input is unwelded, so corners have to be joined before
 * triangles can be merged.
 */
#include "rendering/shadows/DepthStandIns.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

class DepthStandInsTest : public GraphicsTest {
protected:
    /// Every triangle with corners of its own, as a flat-shaded mesh has them.
    static MeshData Unwelded(const MeshData& welded) {
        MeshData loose;
        for (const std::vector<uint32_t>& subMesh : welded.subMeshes) {
            std::vector<uint32_t>& indices = loose.subMeshes.emplace_back();
            for (const uint32_t index : subMesh) {
                // The index is taken before the position is appended, so it names the new vertex.
                // Triangles keep their order and submesh, but no two share a corner any more.
                indices.push_back(static_cast<uint32_t>(loose.positions.size()));
                loose.positions.push_back(welded.positions[index]);
            }
        }
        return loose;
    }

    /// A flat grid, and a bent one in a second submesh.
    static MeshData TwoSheets() {
        MeshData sheets = Quad(16);
        MeshData bent = Quad(16);
        for (Vec3& position : bent.positions) position.z = std::sin(position.x * 6);
        // The empty second submesh has to exist before the bent sheet is appended to it.
        sheets.subMeshes.emplace_back();
        sheets.AppendSubMesh(bent, 0, Mat4(1), 1);
        return Unwelded(sheets);
    }
};

Bounds BoundsOf(const MeshData& data, size_t subMesh) {
    std::vector<Vec3> used;
    // Goes through the indices, so that vertices of the other submesh do not count.
    for (const uint32_t index : data.subMeshes[subMesh]) used.push_back(data.positions[index]);
    return Bounds::Around(used);
}

TEST_F(DepthStandInsTest, WeldedAndSimplifiedCopiesKeepTheSubmeshesAndTheirOutline) {
    const MeshData sheets = TwoSheets();
    const MeshData simplified = DepthStandIns::Simplified(sheets, 0.01f);
    ASSERT_EQ(simplified.subMeshes.size(), 2u);
    // Twelve indices are four triangles.
    EXPECT_LE(simplified.subMeshes[0].size(), 12u) << "a flat square needs few triangles";
    EXPECT_LT(simplified.subMeshes[1].size(), sheets.subMeshes[1].size() / 2);
    EXPECT_GT(simplified.subMeshes[1].size(), simplified.subMeshes[0].size()) << "a bent sheet needs more";
    for (size_t subMesh = 0; subMesh < 2; ++subMesh) {
        const Bounds before = BoundsOf(sheets, subMesh);
        const Bounds after = BoundsOf(simplified, subMesh);
        // The shifts of both corners are added up, so the limit is twice the tolerance of 0.01.
        EXPECT_LT(Distance(before.Min(), after.Min()) + Distance(before.Max(), after.Max()), 0.02f) << subMesh;
    }
    EXPECT_NO_THROW(simplified.Validate());
}

TEST_F(DepthStandInsTest, CopiesAreMadeOnlyWhereTheySaveAndServeTheVersionTheyWereMadeOf) {
    DepthStandIns standIns;
    const auto sheets = Create<Mesh>(TwoSheets(), "Sheets");
    const Handle<Mesh> copy = standIns.For(sheets, 0.01f);
    ASSERT_TRUE(copy && copy != sheets);
    EXPECT_LT(copy->Data().IndexCount(), sheets->Data().IndexCount() / 2);

    sheets->SetData(Unwelded(Quad(4)));
    // A copy counts for the version of the data it was made from. For does not renew it but falls
    // back on the mesh itself until Prepare runs.
    EXPECT_EQ(standIns.For(sheets, 0.01f), sheets) << "drawn as it is once it has changed";
    standIns.Prepare(sheets, 0.01f);
    EXPECT_EQ(standIns.For(sheets, 0.01f), copy) << "until it is prepared again, in place";
    EXPECT_EQ(copy->SubMeshCount(), 1);

    const auto square = Create<Mesh>(Quad(1), "Square");
    const auto unreadable = Create<Mesh>(TwoSheets(), "Unreadable");
    unreadable->readable = false;
    // A square of two triangles leaves nothing to save, and the other mesh does not let its data
    // be read. In both cases For returns the mesh it was given.
    for (const Handle<Mesh>& mesh : {square, unreadable}) {
        standIns.Prepare(mesh, 0.01f);
        EXPECT_EQ(standIns.For(mesh, 0.01f), mesh) << mesh->Name();
    }

    const int meshes = CountLive<Mesh>();
    DestroyImmediate(sheets);
    standIns.Prepare(Create<Mesh>(Quad(1), "Another"), 0.01f);
    EXPECT_FALSE(copy) << "the copy goes with its mesh, once another is prepared";
    // The destroyed mesh and its copy make two fewer and the new square one more, which leaves one
    // less in total.
    EXPECT_EQ(CountLive<Mesh>(), meshes - 1);
}

}  // namespace
}  // namespace vantrel
