/*
 * Checks mesh data and bitmaps, partly by reading values back and partly by looking at the screen.
 * The mesh tests start from the four vertices of Quad(), combine or edit them, and then look at
 * streams, bounds, version and rendered colours. The bitmap tests use plain TEST without the
 * graphics fixture and pin down sampling, sharing of pixels and the row order of a PNG.
 */
#include <utility>

#include <stb/stb_image.h>

#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using MeshTest = GraphicsTest;

// The second instance uses only vertices 1, 2 and 3, which become 4, 5 and 6 behind the first
// quad's four. Its x scale of -2 is a mirror, so the winding is swapped from 4, 5, 6 to 4, 6, 5,
// and vertex 1 moves from x = 0.5 to -1.
TEST_F(MeshTest, CombiningKeepsOnlyUsedVerticesFillsMissingStreamsAndSurvivesAMirror) {
    MeshData painted = Quad();
    painted.colors.assign(4, kRed);
    painted.subMeshes = {{0, 2, 1}, {1, 2, 3}};
    const std::vector<CombineInstance> instances = {{Create<Mesh>(Quad()), 0, TRS({5, 0, 0})},
                                                    {Create<Mesh>(painted), 1, TRS(kZero, kIdentity, {-2, 1, 1})}};
    MeshData combined = Mesh::Combine(instances, false);
    EXPECT_THAT(combined.colors, ElementsAre(kWhite, kWhite, kWhite, kWhite, kRed, kRed, kRed));
    EXPECT_THAT(combined.subMeshes[1], ElementsAre(4, 6, 5));
    EXPECT_EQ(combined.positions[4], Vec3(-1, -0.5f, 0));
    EXPECT_THAT(combined.normals, testing::Each(kBack));
    combined.RecalculateNormals();
    combined.RecalculateTangents();
    EXPECT_THAT(combined.normals, testing::Each(kBack));
    EXPECT_EQ(combined.tangents[0], Vec4(kRight, -1));
    EXPECT_EQ(combined.tangents[4], Vec4(kLeft, 1));
    EXPECT_EQ(Mesh::Combine(instances).subMeshes.size(), 1U);
}

TEST_F(MeshTest, AChangeReachesTheScreenAndDropsTheCookedShape) {
    AddCamera();
    const auto moveRight = [](MeshData& data) { data.Transform(TRS({1, 0, 0})); };
    // A change of the vertices alone keeps the bounds, which the owner sets to hold every shape.
    for (const bool verticesOnly : {false, true}) {
        const Handle<MeshRenderer> quad = AddQuad(Unlit(kRed));
        const Handle<Mesh> mesh = quad->SharedMesh();
        EXPECT_THAT(ColorAt(kZero), IsColor(kRed));
        // An int can stand for the shape, since only the dropping of the pointer matters.
        mesh->cookedShape = std::make_shared<int>();
        const uint32_t version = mesh->Version();
        if (verticesOnly) {
            mesh->EditVertices(moveRight);
        } else {
            mesh->Edit(moveRight);
        }
        EXPECT_FALSE(mesh->cookedShape);
        EXPECT_GT(mesh->Version(), version);
        EXPECT_EQ(mesh->LocalBounds().center, verticesOnly ? kZero : kRight);
        EXPECT_THAT(ColorAt(kZero), IsColor(kBlack));
        EXPECT_THAT(ColorAt({2, 0, 0}), IsColor(kRed));
        // The moved quad would otherwise still cover x = 2 in the second round and hide a failure
        // there.
        DestroyImmediate(Handle(&quad->object()));
    }
}

TEST_F(MeshTest, InconsistentDataNeverStaysInAMesh) {
    // In turn: three normals for four positions, an index count that is no multiple of three, and
    // index 4 where 3 is the last vertex.
    const std::vector<std::function<void(MeshData&)>> faults = {
        [](MeshData& data) { data.normals.pop_back(); },
        [](MeshData& data) { data.Triangles().pop_back(); },
        [](MeshData& data) { data.Triangles()[0] = 4; },
    };
    for (const auto& fault : faults) {
        for (const auto edit : {&Mesh::Edit, &Mesh::EditVertices}) {
            const auto mesh = Create<Mesh>(Quad());
            EXPECT_THROW(((*mesh).*edit)(fault), std::invalid_argument);
            // The mesh ends up empty; neither the faulty data nor the quad it held before stays.
            EXPECT_EQ(mesh->VertexCount(), 0);
        }
    }
}

TEST(BitmapTest, SamplesBetweenTexelCentresAndWraps) {
    Bitmap ramp(2, 1, TextureFormat::RFloat);
    ramp.SetPixel(1, 0, {8, 0, 0});
    // Texel centres lie at 0.25 and 0.75, so 0.375 is a quarter of the way from 0 to 8. At 0 the
    // left neighbour is texel -1, which Clamp reads as 0 and Repeat as 8.
    EXPECT_EQ(ramp.GetPixelBilinear(0.375f, 0.5f).r, 2);
    EXPECT_EQ(ramp.GetPixelBilinear(0, 0.5f, WrapMode::Clamp).r, 0);
    EXPECT_EQ(ramp.GetPixelBilinear(0, 0.5f, WrapMode::Repeat).r, 4);
    EXPECT_EQ(ramp.GetPixel(2, 0, WrapMode::Mirror).r, 8);
    EXPECT_EQ(ramp.GetPixel(-4, 0, WrapMode::Mirror).r, 0);
    // Mirror keeps folding, so -4 comes back to texel 0, while MirrorOnce folds once to 3 and then
    // clamps to 1.
    EXPECT_EQ(ramp.GetPixel(-4, 0, WrapMode::MirrorOnce).r, 8);
}

TEST(BitmapTest, ACopySharesThePixelsUntilEitherChanges) {
    const Bitmap original(2, 2, TextureFormat::RFloat, {1, 0, 0});
    Bitmap copy = original;
    EXPECT_EQ(std::as_const(copy).Bytes().data(), original.Bytes().data());
    copy.SetPixel(0, 0, {2, 0, 0});
    EXPECT_EQ(original.GetPixel(0, 0).r, 1);
    EXPECT_NE(copy, original);
    Bitmap third = copy;
    third.Bytes()[0] = std::byte{0};
    EXPECT_EQ(copy.GetPixel(0, 0).r, 2);
    EXPECT_EQ(Bitmap(copy), copy);
}

// Row 0 is the bottom of a bitmap, so its red texel has to come last in the decoded bytes.
TEST(BitmapTest, APngStoresTheTopRowFirst) {
    Bitmap column(1, 3, TextureFormat::RGB8, kGreen);
    column.SetPixel(0, 0, kRed);
    const std::string png = column.EncodePng();
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, &channels, 0),
        stbi_image_free);
    EXPECT_THAT(std::vector(decoded.get(), decoded.get() + static_cast<std::ptrdiff_t>(width) * height * channels),
                ElementsAre(0, 255, 0, 0, 255, 0, 255, 0, 0));
}

}  // namespace
}  // namespace vantrel
