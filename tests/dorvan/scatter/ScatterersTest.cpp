/*
 * Follows scattered copies from placement through merging to the generator's consolidation. Most
 * tests author a small terrain, let `Build` place the copies and then compare the merged corners
 * with the ground, the guide, the path or the colliders. Fence posts start as separate objects and
 * are merged some frames later, so those tests call `Step` before they look at the result. The
 * consolidation tests also count live meshes, dispatches and announcements, to show what a reload
 * reuses and when meshes are freed.
 */
#include "dorvan/scatter/Consolidation.h"
#include "dorvan/scatter/ScatterTest.h"
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"
#include "engine/gfx/Graphics.h"
#include "engine/physics/Physics.h"

namespace vantrel::Dorvan {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using HybridScattererTest = ScatterTest;
using PathScattererTest = ScatterTest;
using ConsolidationTest = ScatterTest;

TEST_F(HybridScattererTest, CopiesStandOnTheGroundOffMasksAndOffSteepSlopes) {
    Build([&] {
        // A gentle rise along z, which the steepness limit lets pass, and a steep ramp from x = 18
        // to 24, which it does not.
        AddStamp([](float x, float z) { return 0.05f * z + 1.5f * Clamp(x - 18, 0, 6); });
        AddDisc(rig.detailPass->redChannel, {3, 50}, 16);
        AddWoods();
        woods->maxSteepness = 0.1f;
    });
    const std::vector<Vec3> feet = CornersOf(woods->MegaMergedRoots());
    // The ramp takes 6 * 60 and the disc of radius 8 about 200 from the area. At 4 square units a
    // copy, that leaves 460.
    EXPECT_NEAR(feet.size(), (40 * 60 - 6 * 60 - 200) / 4.0, 25);
    for (const Vec3& foot : feet) {
        ASSERT_NEAR(foot.y, HeightAt(foot.x, foot.z), 0.01f);
        // This bound and the next lie slightly inside the true edges at 8 and 3, to allow for soft
        // borders.
        ASSERT_GT(Distance(Vec2(foot.x, foot.z), Vec2(3, 50)), 7.5f);
        ASSERT_GT(std::abs(foot.x - 21), 2.4f);
    }
}

TEST_F(HybridScattererTest, CollidersMatchTheCopiesAndFillPrototypeByPrototypeInAStableOrder) {
    Build([&] {
        AddStamp(Incline);
        AddWoods();
        // Weights of 1 to 3 make about 150 of the 600 copies trees. The scale ranges do not meet,
        // so scale alone tells a tree from a rock.
        woods->prototypes = {{Prefab("Tree"), 1, {1, 2}}, {Prefab("Rock"), 3, {3, 4}}};
        woods->maxPhysicsCount = 300;
    });
    const std::vector<Vec3> feet = CornersOf(woods->MegaMergedRoots());
    const std::vector<Vec3> fronts = CornersOf(woods->MegaMergedRoots(), 2);
    ASSERT_THAT(feet, SizeIs(600));
    const Objects& colliders = woods->PhysicsRoots();
    ASSERT_THAT(colliders, SizeIs(300));

    const auto isTree = [](const auto& collider) { return collider->transform().LocalScale().x <= 2; };
    const auto trees = static_cast<size_t>(std::ranges::count_if(colliders, isTree));
    EXPECT_NEAR(trees, 150, 35);
    // Within a prototype the copies run along z. The merged mesh and the colliders share one
    // order, which lets index i stand for the same copy in both below.
    EXPECT_TRUE(std::ranges::is_sorted(std::span(feet).first(trees), {}, [](Vec3 foot) { return foot.z; }));
    for (size_t i = 0; i < colliders.size(); ++i) {
        // The number runs on from the trees into the rocks and does not start again.
        ASSERT_EQ(colliders[i]->Name(), fmt::format("{}_{}", i < trees ? "Tree" : "Rock", i));
        ASSERT_THAT(colliders[i]->transform().Position(), IsNear(feet[i], 0.001f));
        // A second point shows turn and scale, which the foot alone cannot.
        ASSERT_THAT(colliders[i]->transform().TransformPoint(kForward), IsNear(fronts[i], 0.002f));
    }
    // The ray starts 9 above the foot and ends 0.1 short of it, so it cannot hit the ground, only
    // a collider standing there.
    EXPECT_THAT(Physics::RaycastAll({feet[0] + Vec3(0, 9, 0), kDown}, 8.9f), testing::Not(IsEmpty()));
}

TEST_F(HybridScattererTest, NeighbouringVolumesPlaceWhatOneWouldAndACapThinsEvenly) {
    Build([&] {
        AddStamp(Level(0));
        AddWoods();
        // With the cache on, `GenerateVisuals` could hand back an earlier result instead of
        // placing anew.
        woods->useRuntimeCache = false;
    });
    const std::vector<Vec3> whole = CornersOf(woods->MegaMergedRoots());

    woods->maxInstancesPerVolume = 200;
    woods->GenerateVisuals();
    const std::vector<Vec3> thinned = CornersOf(woods->MegaMergedRoots());
    EXPECT_THAT(thinned.size(), AllOf(testing::Gt(100), testing::Le(200)));
    // Still the full 60 along z: the cap thins the copies and does not cut off the far end.
    EXPECT_NEAR(Bounds::Around(thinned).Size().z, 60, 5);

    woods->maxInstancesPerVolume = 50000;
    woods->transform().Find("All")->object().SetActive(false);
    // The two volumes meet at z = 47.3, which is no multiple of the spacing of 2. A copy lost or
    // doubled at the seam would break the exact comparison below.
    AddVolume("Near", Bounds::MinMax(kBox.Min(), {30, 15, 47.3f}));
    AddVolume("Far", Bounds::MinMax({-10, -5, 47.3f}, kBox.Max()));
    woods->GenerateVisuals();
    EXPECT_THAT(NamesOf(woods->MegaMergedRoots()), ElementsAre("_MegaMerged_Woods_Near", "_MegaMerged_Woods_Far"));
    EXPECT_EQ(CornersOf(woods->MegaMergedRoots()), whole);
}

TEST_F(HybridScattererTest, CopiesKeepNearAGuideOfManyBends) {
    const std::vector<Vec2> guide = {{0, 20}, {0, 50}, {20, 65}, {20, 80}};
    Build([&] {
        AddStamp(Level(0));
        AddWoods();
        woods->placementRules.guide = guide;
        woods->placementRules.guideDistance = {0, 3};
    });
    // Projects the point onto each segment, clamps to the segment's ends and keeps the nearest, so
    // bends and both ends count as round.
    const auto distanceToGuide = [&](Vec2 point) {
        float nearest = kInfinity;
        for (size_t i = 1; i < guide.size(); ++i) {
            const Vec2 along = guide[i] - guide[i - 1];
            const float t = Clamp(dot(point - guide[i - 1], along) / dot(along, along), 0, 1);
            nearest = std::min(nearest, Distance(point, guide[i - 1] + along * t));
        }
        return nearest;
    };
    const std::vector<Vec3> feet = CornersOf(woods->MegaMergedRoots());
    std::array<int, 3> bySegment{};
    for (const Vec3& foot : feet) {
        ASSERT_LE(distanceToGuide({foot.x, foot.z}), 3.01f);
        // The limits are the z of the guide's two bends. Even the shortest segment, 15 long in a
        // band 6 wide, has room for about 22 copies.
        ++bySegment[foot.z < 50 ? 0 : foot.z < 65 ? 1 : 2];
    }
    EXPECT_THAT(bySegment, Each(testing::Gt(10)));
}

TEST_F(HybridScattererTest, ALargeVolumeIsCutInto16BitSlices) {
    Build([&] {
        AddStamp(Level(0));
        // A copy has 210 vertices, so 600 copies have 126000, too many for one mesh with 16-bit
        // indices.
        AddWoods(Marker(70));
    });
    EXPECT_THAT(NamesOf(woods->MegaMergedRoots()),
                ElementsAre("_MegaMerged_Woods_All_Z0", "_MegaMerged_Woods_All_Z1", "_MegaMerged_Woods_All_Z2"));
    // Every triangle of every copy is still there after the cut.
    EXPECT_THAT(CornersOf(woods->MegaMergedRoots()), SizeIs(600 * 70));
    for (const auto& root : woods->MegaMergedRoots()) EXPECT_LE(MeshOf(root)->VertexCount(), 65500);
}

TEST_F(ScatterTest, BadInputIsLoggedAndTheTerrainStillBecomesReady) {
    // Looks `woods` up when called, because each case builds a new one.
    const auto tree = [&] { return woods->prototypes[0].prefab; };
    // Each case pairs a message with the step that provokes it. For the vertex cap, 600 copies of
    // 2300 triangles make 600 * 6900 = 4,140,000; the start offset of 21 lies past the end of the
    // path, which is 20 long.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"[Woods] BakeAllVolumes: sharedMaterial is null -- skipping.", [&] { woods->sharedMaterial = nullptr; }},
        {"proto 0 (Tree): ", [&] { tree()->GetComponent<MeshFilter>()->sharedMesh = nullptr; }},
        {"proto 0: source mesh 'Tree' is not readable", [&] { MeshOf(tree())->readable = false; }},
        {"'All' would generate 4,140,000 verts (cap 4,000,000)", [&] { MeshOf(tree())->SetData(Marker(2300)); }},
        {"[PathScatter] Fence: sharedMaterial is null", [&] { fence->sharedMaterial = nullptr; }},
        {"[PathScatter] Fence: combine skipped, no spawned instances.", [&] { fence->startOffset = 21; }},
        {"found 0 source meshes across 5 spawned", [&] { DestroyImmediate(MeshOf(fence->prefab)); }},
    };
    for (const auto& [message, spoil] : cases) {
        SCOPED_TRACE(message);
        Build([&, &spoil = spoil] {
            AddStamp(Level(0));
            AddWoods();
            AddFence();
            // A merge cached by an earlier case would hide the spoiled input.
            woods->useRuntimeCache = fence->useRuntimeCache = false;
            // Posts at 0, 4.9, 9.8, 14.7 and 19.6 give the five that one message counts.
            fence->spacing = 4.9f;
            // Comes last, since it changes what the lines above have set up.
            spoil();
        });
        Step(2);
        // `Each` also holds for an empty list, so that is ruled out first.
        EXPECT_THAT(TakeProblems(), AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr(message))));
        EXPECT_TRUE(rig.generator->IsReady());
        // One root in all: the spoiled scatterer has none and the other still has its own.
        EXPECT_EQ(woods->MegaMergedRoots().size() + fence->CombinedRoots().size(), 1);
    }
}

TEST_F(PathScattererTest, CopiesFollowThePathToItsVeryEndAndAreMergedAFrameLater) {
    Build([&] {
        AddStamp(Incline);
        AddFence();
        // Taken from the measured length, so that the fifth copy falls exactly on the end, where
        // rounding could lose it.
        fence->spacing = fence->GetComponent<PathContainer>()->path()->length / 4;
        fence->heightOffset = 0.5f;
        fence->alignmentStrength = 1;
        fence->maxPhysicsCount = 2;
    });
    // Right after the build the five copies are still separate objects, and the generator has to
    // wait for their merge.
    EXPECT_THAT(fence->transform().Children(), SizeIs(5));
    EXPECT_FALSE(rig.generator->IsReady());
    Step(3);
    EXPECT_TRUE(rig.generator->IsReady());
    // One merged root and the two colliders that the physics limit allows.
    EXPECT_THAT(fence->transform().Children(), SizeIs(3));
    EXPECT_THAT(NamesOf(fence->PhysicsRoots()), ElementsAre("_PathPhysics_Post_0", "_PathPhysics_Post_1"));

    const std::vector<Vec3> feet = CornersOf(fence->CombinedRoots());
    const std::vector<Vec3> tops = CornersOf(fence->CombinedRoots(), 1);
    const std::vector<Vec3> fronts = CornersOf(fence->CombinedRoots(), 2);
    ASSERT_THAT(feet, SizeIs(5));
    for (size_t i = 0; i < feet.size(); ++i) {
        const float z = 30 + 5 * static_cast<float>(i);
        EXPECT_THAT(feet[i], IsNear(Vec3(5, Incline(5, z) + 0.5f, z), 0.02f));
        // The ground rises 0.2 along x and 0.05 along z, and full alignment tilts the posts to its
        // normal.
        EXPECT_THAT(tops[i] - feet[i], IsNear(Normalized(Vec3(-0.2f, 1, -0.05f)), 0.02f));
        // The tilt lifts the front by about 0.05, hence the wider tolerance.
        EXPECT_THAT(fronts[i] - feet[i], IsNear(kForward, 0.07f));
    }
}

TEST_F(PathScattererTest, DisablingItBeforeTheMergeLeavesNothingBehindOrPending) {
    Build([&] {
        AddStamp(Level(0));
        AddFence();
    });
    // Switching off while the merge is pending drops both the copies and the wait. Switching on
    // again does not place new ones.
    fence->object().SetActive(false);
    fence->object().SetActive(true);
    Step(2);
    EXPECT_THAT(fence->transform().Children(), IsEmpty());
    EXPECT_TRUE(rig.generator->IsReady());
}

class PathScattererAuthoringTest : public ScatterTest {
protected:
    // Set in the constructor, which GoogleTest runs before `SetUp`.
    PathScattererAuthoringTest() { options.playing = false; }
};

TEST_F(PathScattererAuthoringTest, CopiesStayObjectsAndFollowTheTerrainAndThePath) {
    Load([&] {
        AddStamp(Level(2));
        AddFence();
        fence->spacing = 6;
    });
    rig.generator->ForceGenerate();
    Step(2);
    // Posts at 0, 6, 12 and 18, and still separate after two steps: outside play mode they are not
    // merged.
    ASSERT_THAT(fence->transform().Children(), SizeIs(4));
    EXPECT_THAT(fence->transform().Children().back()->Position(), IsNear(Vec3(5, 2, 48), 0.02f));
    fence->pathContainer->SetBezierPath(BezierPath(std::vector<Vec3>{kZero, {7, 0, 0}}));
    // The new path takes effect without a step; 7 units have room for posts at 0 and 6.
    EXPECT_THAT(fence->transform().Children(), SizeIs(2));

    DestroyImmediate(rig.generator->GetComponent<GPUTerrainSurfaceQuery>());
    fence->pathContainer->SetBezierPath(BezierPath(std::vector<Vec3>{kZero, {0, 0, 7}}));
    EXPECT_THAT(TakeProblems(), ElementsAre("Missing GPUTerrainSurfaceQuery"));
    // The old copies go even though new ones cannot be placed.
    EXPECT_THAT(fence->transform().Children(), IsEmpty());
}

using HybridScattererAuthoringTest = PathScattererAuthoringTest;

TEST_F(HybridScattererAuthoringTest, AnEditFollowsTheGeneratorUntilTheScattererIsDisabled) {
    Load([&] {
        AddStamp(Level(0));
        AddWoods();
    });
    const auto changedOnRegeneration = [&] {
        // A negative time marks "unchanged", so any change during the regeneration shows as a
        // value of 0 or more.
        woods->lastChangeTime = -1;
        rig.generator->ForceGenerate();
        return woods->lastChangeTime >= 0;
    };
    EXPECT_FALSE(changedOnRegeneration());
    woods->NotifyEdited();
    // Called twice on purpose: a second subscription would outlive the single disabling below.
    woods->NotifyEdited();
    EXPECT_TRUE(changedOnRegeneration());
    woods->SetEnabled(false);
    EXPECT_FALSE(changedOnRegeneration());
}

TEST_F(ConsolidationTest, AReloadPlacesAndMergesNothingUntilASettingOrTheLevelChanges) {
    float sliceLength = 25;
    // Reads `sliceLength` when it runs, so a later assignment reaches the next build.
    const auto author = [&] {
        AddStamp(Level(0));
        AddWoods();
        AddFence();
        fence->spacing = 6;
        fence->shadowSource = ScattererShadowSource::None;
        rig.generator->staticBatchingStrategy = Strategy::SingleMeshMerge;
        rig.generator->singleMeshMergeSliceLengthZ = sliceLength;
    };
    int announced = 0;
    const Subscription listening =
        GPUTerrainGenerator::OnGeneratorMergedRendererCreated.Listen([&](const auto&) { ++announced; });
    Build(author);
    // Fetched before the generator merges, because the woods' own root is gone afterwards.
    const Handle<Mesh> woodsMesh = MeshOf(woods->MegaMergedRoots().at(0));
    Step(3);
    const std::string woodsSlice = "_MergedRoot_Scenery_NoShadowCaster_StaticShadowMap_DepthFalse_Z";
    ASSERT_THAT(NamesOf(rig.generator->MergedSingleRoots()),
                ElementsAre(woodsSlice + "0", woodsSlice + "1", woodsSlice + "2",
                            "_MergedRoot_Scenery_NoShadowCaster_None_DepthFalse"));
    // Four roots but three announcements, as many as the woods have slices; the fence has no
    // shadow source.
    EXPECT_EQ(announced, 3);
    EXPECT_FALSE(woods->MegaMergedRoots().at(0));
    const std::vector<Vec3> feet = CornersOf(rig.generator->MergedSingleRoots());
    // 600 trees and the posts at 0, 6, 12 and 18.
    EXPECT_THAT(feet, SizeIs(604));
    EXPECT_THAT(Bounds::Around(feet).center, IsNear(Vec3(10, 0, 50), 0.5f));
    const Handle<Mesh> slice = MeshOf(rig.generator->MergedSingleRoots()[0]);
    const Vec3 lastCollider = woods->PhysicsRoots().back()->transform().Position();

    Load(author);
    // Counted between loading and `Initialize`, since authoring makes prefab meshes of its own.
    const int dispatches = Graphics::Stats().dispatches;
    const int meshes = CountLive<Mesh>();
    rig.generator->Initialize();
    EXPECT_TRUE(rig.generator->IsReady());
    EXPECT_EQ(Graphics::Stats().dispatches, dispatches);
    EXPECT_EQ(CountLive<Mesh>(), meshes);
    EXPECT_EQ(MeshOf(rig.generator->MergedSingleRoots().at(0)), slice);
    EXPECT_EQ(woods->PhysicsRoots().back()->transform().Position(), lastCollider);
    EXPECT_THAT(fence->PhysicsRoots(), SizeIs(4));
    EXPECT_EQ(announced, 6);

    rig.generator->NotifyDirty(DirtyType::All);
    rig.generator->Initialize();
    EXPECT_THAT(rig.generator->MergedSingleRoots(), SizeIs(4)) << "a second build must not double the scenery";

    sliceLength = 0;
    Build(author);
    Step();
    // A length of 0 turns slicing off, which leaves one root for the woods and one for the fence.
    EXPECT_THAT(rig.generator->MergedSingleRoots(), SizeIs(2));
    EXPECT_FALSE(slice);
    // The woods' settings did not change, so their cached mesh outlives the generator's old
    // slices. It goes only with the change of level below.
    EXPECT_TRUE(woodsMesh);

    Build([] {}, "Elsewhere");
    Step();
    EXPECT_FALSE(woodsMesh);
}

TEST_F(ConsolidationTest, WithoutCachesEveryStrategyFreesItsMeshesWithTheScene) {
    // Loading a bare level also unloads the one before; the step lets its clean-up finish before
    // the count.
    const auto meshesOfABareLevel = [&] {
        Build([] {}, "Elsewhere");
        Step();
        return CountLive<Mesh>();
    };
    const int meshes = meshesOfABareLevel();
    for (const Strategy strategy : {Strategy::None, Strategy::EngineStaticBatching, Strategy::SingleMeshMerge}) {
        Build([&] {
            AddStamp(Level(0));
            AddWoods();
            AddFence();
            woods->useRuntimeCache = fence->useRuntimeCache = rig.generator->useSingleMeshMergeRuntimeCache = false;
            rig.generator->staticBatchingStrategy = strategy;
        });
        Step(3);
        const Handle<SceneObject> root = fence->CombinedRoots().at(0);
        // The single merge has destroyed the fence's root by now, so the handle is tested before
        // use.
        EXPECT_EQ(root && root->GetComponent<MeshRenderer>()->IsPartOfStaticBatch(),
                  strategy == Strategy::EngineStaticBatching);
        EXPECT_EQ(meshesOfABareLevel(), meshes);
    }
}

TEST_F(ConsolidationTest, StaticBatchesArePackedLargestFirstAndLeaveOversizedRootsAlone) {
    std::vector<Consolidation::Input> inputs;
    Load([&] {
        // 64000 is the limit. The five roots within it have 174000 vertices together, so three
        // batches are the fewest possible; the one with 64001 stays alone.
        for (const size_t vertices : {10000, 64001, 30000, 64000, 50000, 20000}) {
            MeshData data = Marker();
            data.positions.resize(vertices);
            // The marker's three normals would no longer match the enlarged vertex list.
            data.normals.clear();
            const Handle<Mesh> mesh = Create<Mesh>(std::move(data));
            inputs.push_back({AddChild("Root"), mesh, {Material::Default()}});
            MeshRenderer::AddTo(*inputs.back().root, mesh, Material::Default());
        }
    });
    const int meshes = CountLive<Mesh>();
    Consolidation::CombineStaticBatches(inputs, rig.generator->object());
    EXPECT_EQ(CountLive<Mesh>() - meshes, 3);
    for (const auto& [root, mesh, look] : inputs) {
        EXPECT_EQ(root->GetComponent<MeshRenderer>()->IsPartOfStaticBatch(), mesh->VertexCount() <= 64000);
    }
}

}  // namespace
}  // namespace vantrel::Dorvan
