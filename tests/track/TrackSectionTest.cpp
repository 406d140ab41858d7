/*
 * Loads small levels with one section on a straight 100 m track and checks the meshes that it
 * shows and collides with: where pieces join, how materials and vertices are merged, and when
 * cached meshes are adopted, rebuilt or dropped. Tests read the results through `section`, which
 * each `LoadSection` replaces. The welder is tested alone, without an engine.
 */
#include <set>

#include "TrackFixture.h"
#include "track/MeshWelder.h"
#include "track/TrackCaches.h"
#include "track/TrackMeshFilter.h"
#include "track/TrackSection.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

class TrackSectionTest : public TrackFixture {
protected:
    static Handle<SceneObject> Piece(const std::string& materialName, float length) {
        // Kept under name and length, while the material is kept by name alone, so pieces of
        // unlike length share one material.
        return Resources::Shared<SceneObject>(fmt::format("{}{}", materialName, length), [&] {
            const auto material = Resources::Shared<Material>(
                materialName, [&] { return Create<Material>("Standard/Lit", materialName); });
            auto piece = SceneObject::CreateTemplate("Piece");
            MeshRenderer::AddTo(*piece, Slab(length), material);
            piece->AddComponent<MeshCollider>()->SetSharedMesh(Slab(length));
            return piece;
        });
    }

    /// Loads a level with one capped section on a straight track, and has the track update its tools.
    void LoadSection(const std::function<void(TrackSection&)>& author, const std::string& scene = "Level") {
        SceneManager::Load(scene, [&] {
            const auto object = AddRoadObject(AddTrack(Straight({0, 0, 100})));
            object->AddComponent<TrackMeshFilter>();
            section = object->AddComponent<TrackSection>([&](TrackSection& added) {
                added.segmentPrefab = Piece("Tarmac", 2);
                added.startPrefab = added.endPrefab = Piece("Cap", 2);
                // Runs last, so a test can replace the defaults above.
                author(added);
            });
        });
        section->track()->UpdateAllSceneTools();
        Step();
    }

    Handle<Mesh> Collision() const { return section->GetComponent<MeshCollider>()->SharedMesh(); }

    /// The z of every joint between pieces, in centimetres.
    std::vector<int> Joints() const {
        std::set<int> joints;
        // Rounding to centimetres lets the ends of neighbouring pieces fall together, and the set
        // sorts them.
        for (const Vec3& position : Shown(*section)->Data().positions) joints.insert(RoundToInt(position.z * 100));
        return {joints.begin(), joints.end()};
    }

    Handle<TrackSection> section;
};

TEST_F(TrackSectionTest, PiecesFillTheirSlots) {
    const auto centre = [](float length, float total) {
        return [=](TrackSection& s) {
            s.centralSegments = {{Piece("Bridge", length), length}, {nullptr, 50}};
            s.SetLength(total);
        };
    };
    // By default the caps take 2 m at each end of 10 m, and two pieces share the 6 m between. In
    // 20 m, the 5 m bridge lies from 7.5 to 12.5 with two pieces of 2.75 m on either side. The 9 m
    // bridge is too long for its gap and runs from 2 to 11, past the end cap at 8 to 10.
    const std::pair<std::function<void(TrackSection&)>, std::vector<int>> cases[] = {
        {[](TrackSection&) {}, {0, 200, 500, 800, 1000}},
        {[](TrackSection& s) { s.zScale = 0, s.startDistance = 30; }, {3000, 3200, 3500, 3800, 4000}},
        {[](TrackSection& s) { s.zScale = 10, s.fillTrack = true, s.startDistance = 7; }, {0, 2000, 5000, 8000, 10000}},
        {centre(5, 20), {0, 200, 475, 750, 1250, 1525, 1800, 2000}},
        {centre(9, 10), {0, 200, 800, 1000, 1100}},
    };
    for (const auto& [author, joints] : cases) {
        // All cases load the same level name, so the cache is off and each builds its own mesh.
        LoadSection([&, &author = author](TrackSection& s) { s.useRuntimeCache = false, author(s); });
        EXPECT_EQ(Joints(), joints);
    }
}

TEST_F(TrackSectionTest, SubmeshesAreSortedByMaterialAndAMirroredCapStillFacesUp) {
    LoadSection([](TrackSection& s) {
        s.centralSegments = {{Piece("Bridge", 2), 2}};
        s.flipEndCap = true;
    });
    std::vector<std::string> names;
    for (const auto& material : section->GetComponent<Renderer>()->sharedMaterials) names.push_back(material->Name());
    EXPECT_THAT(names, ElementsAre("Bridge", "Cap", "Tarmac"));
    // Submesh 1 is Cap: two caps of two triangles make 12 indices.
    EXPECT_EQ(Shown(*section)->IndexCount(1), 12);

    EXPECT_EQ(Collision()->VertexCount(), 12) << "each of the six joints is there once";
    EXPECT_EQ(Collision()->IndexCount(0), 30);
    EXPECT_THAT(Collision()->Data().normals, testing::Each(IsNear(kUp, 1e-4f)));
}

TEST_F(TrackSectionTest, ReloadAdoptsAndAnotherLevelEvicts) {
    const auto asAuthored = [](TrackSection&) {};
    LoadSection(asAuthored);
    const Handle<Mesh> visual = Shown(*section), collision = Collision();
    const int meshCount = CountLive<Mesh>();

    LoadSection(asAuthored);
    EXPECT_TRUE(TrackSectionCache::ManagedByCache(visual));
    EXPECT_EQ(Shown(*section), visual);
    EXPECT_EQ(Collision(), collision);
    EXPECT_EQ(CountLive<Mesh>(), meshCount);

    // Destroyed without telling the cache, so that the next load meets an entry whose mesh is
    // gone.
    DestroyImmediate(visual);
    LoadSection(asAuthored);
    EXPECT_THAT(Joints(), ElementsAre(0, 200, 500, 800, 1000)) << "a broken entry is built again";

    LoadSection(asAuthored, "Level2");
    // The meshes of both levels may live until this drops those of the first; after a frame the
    // count must be back where it began.
    Dorvan::LevelCacheRegistry::RetainOnly("Level2");
    Step();
    EXPECT_EQ(CountLive<Mesh>(), meshCount);
}

TEST_F(TrackSectionTest, OutsidePlayModeAMoveRebuildsWithoutTheCache) {
    options.playing = false;
    // The engine takes its options when it is made, and `SetUp` has already made one.
    Restart();
    LoadSection([](TrackSection&) {});
    const Handle<Mesh> before = Shown(*section);
    section->transform().SetPosition({0, 0, 5});
    Step();
    EXPECT_FALSE(before);
    EXPECT_FLOAT_EQ(Shown(*section)->Data().uv[1].front().y, 5);
}

TEST(MeshWelderTest, HalvesRoundToTheEvenCellAndTheFirstVertexWins) {
    MeshData data;
    // In cells of 0.5 these lie at 0.5, -0.5, 0.4, 1.5, 1.2 and 1.2, which round to 0, 0, 0, 2, 1
    // and 1, so three vertices remain.
    for (float x : {0.25f, -0.25f, 0.2f, 0.75f, 0.6f, 0.6f}) data.positions.emplace_back(x, 0, 0);
    data.subMeshes = {{0, 1, 2}, {3, 4, 5}};

    const MeshData welded = MeshWelder::WeldVertices(data, 0.5f);
    EXPECT_THAT(welded.positions, ElementsAre(Vec3(0.25f, 0, 0), Vec3(0.75f, 0, 0), Vec3(0.6f, 0, 0)));
    EXPECT_THAT(welded.subMeshes, ElementsAre(ElementsAre(0, 0, 0, 1, 2, 2)));
    // With a tolerance of 0 only the two equal vertices at 0.6 merge.
    EXPECT_EQ(MeshWelder::WeldVertices(data, 0).positions.size(), 5U);
}

}  // namespace
}  // namespace vantrel
