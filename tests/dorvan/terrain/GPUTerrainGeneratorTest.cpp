/*
 * Drives the terrain generator through whole level builds and single edits. Tests that use Build
 * can query the ground at once, while those that use Load start the generation themselves, by
 * Initialize, ForceGenerate or RunPending. They compare the dirty flags that ran, the work counted
 * by the graphics and physics layers and the heights that result. The authoring tests work on
 * scenes where edits to stamps, markers and paths raise the flags, and the ground follows when the
 * pending ones are run.
 */
#include "dorvan/paths/PathContainer.h"
#include "dorvan/terrain/GPUTerrainObjectPlacer.h"
#include "dorvan/terrain/GPUTerrainPathLayer.h"
#include "dorvan/terrain/TerrainTest.h"
#include "engine/physics/Physics.h"

namespace vantrel::Dorvan {
namespace {

using testing::ElementsAre;

TEST_F(TerrainTest, TheLevelBuildRunsOnceAndLaterRunsOnlyWhatIsDirty) {
    Load([&] {
        AddStamp(Incline);
        // With the caches off, a run really has to dispatch its kernels, which the counts below
        // depend on.
        rig.heightPass->useRuntimeCache = rig.meshSystem->useRuntimeCache = false;
    });
    std::vector<DirtyType> runs;
    const Subscription listening =
        rig.generator->OnGenerationComplete.Listen([&](DirtyType ran) { runs.push_back(ran); });
    rig.generator->Initialize();
    // The second call must not generate again: the listener sees a single run with all flags.
    rig.generator->Initialize();
    EXPECT_THAT(runs, ElementsAre(DirtyType::All));
    EXPECT_TRUE(rig.generator->IsReady());

    // Gives the number of dispatches that one run needs. The steps come before the first reading,
    // so that work left from the run before is less likely to be counted here.
    const auto dispatchesOf = [&](DirtyType flags) {
        Step(2);
        const int before = Graphics::Stats().dispatches;
        rig.generator->NotifyDirty(flags);
        rig.generator->ProcessDirtyFlags();
        return Graphics::Stats().dispatches - before;
    };
    constexpr int kMeshKernels = 2;
    EXPECT_EQ(dispatchesOf(DirtyType::None), 0);
    EXPECT_EQ(dispatchesOf(DirtyType::Visuals), kMeshKernels);
    // A change of the masks costs one dispatch on top of the mesh kernels, because the mesh is
    // baked again as well.
    EXPECT_EQ(dispatchesOf(DirtyType::Detail), kMeshKernels + 1);
}

TEST_F(TerrainTest, WaitingForReadinessGivesUpWithAWarning) {
    Load([&] { AddStamp(Incline); });
    rig.generator->ForceGenerate();
    // A timeout of 0 expires before the forced generation is ready. The routine then has to end by
    // itself with a warning, so that whatever waits on it can go on.
    const Routine waiting = rig.generator->StartRoutine(rig.generator->WaitForReady(0));
    Step();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_THAT(
        TakeProblems(),
        ElementsAre("[GPUTerrainGenerator] WaitForReady timed out after 0.0s on 'Terrain'. Proceeding anyway."));
}

TEST_F(TerrainTest, AReloadAdoptsEverythingAndAnotherLevelFreesIt) {
    const auto author = [&] {
        AddStamp(Incline);
        AddDisc(rig.detailPass->redChannel, {0, 50}, 6);
    };
    Build(author);
    // These handles do not keep their objects alive. They turn false once the objects are
    // destroyed, which is how the end of the test sees that the cache was emptied.
    const std::vector<Handle<Object>> cached{GroundMesh(), rig.meshSystem->GetComponent<MeshCollider>()->SharedMesh(),
                                             rig.heightPass->HeightBase(), rig.heightPass->NormalBase(),
                                             rig.detailPass->OutputTexture()};
    Step();
    const int cooked = Physics::CookCount();
    const int cpuTextures = CountLive<Texture2D>();
    const GraphicsStats before = Graphics::Stats();

    // The same level again: no dispatch, no draw call and no cooking may be added, yet height
    // query, collider and masks must all answer as before.
    Build(author);
    EXPECT_EQ(Graphics::Stats().dispatches, before.dispatches);
    EXPECT_EQ(Graphics::Stats().drawCalls, before.drawCalls);
    EXPECT_NEAR(Physics::Raycast({{0, 50, 50}, kDown}).value().point.y, HeightAt(0, 50), 0.01f);
    EXPECT_EQ(Physics::CookCount(), cooked);
    EXPECT_EQ(MasksAt(0, 50).r, 1);
    EXPECT_EQ(cached.front(), GroundMesh());

    // Another level name must not adopt the cached ground. Its build frees the old objects, and
    // the count of CPU textures ends where it was, so the textures of two levels do not pile up.
    Build(author, "Dunes");
    Step();
    for (const Handle<Object>& object : cached) EXPECT_FALSE(object);
    EXPECT_EQ(CountLive<Texture2D>(), cpuTextures);
}

TEST_F(TerrainTest, MissingPiecesAndEmptyBoxesStillGiveAReadyTerrain) {
    struct Fault {
        std::function<void()> make;
        float height;  ///< at (10, 50)
    };
    const float slope = Incline(10, 50);
    const float floor = kBox.Min().y;  // of a terrain that nothing raises
    const float none = GPUTerrainSurfaceQuery::kNoHeight;
    // Each entry breaks one piece of an otherwise complete level and names the height that is
    // left. Without a height or detail pass there is no height to query. A fault in the mesh or in
    // the mask painting leaves the slope as it is, and a level without usable stamps lies at the
    // bottom of the box.
    const std::map<std::string, Fault> faults{
        {"no height pass", {[&] { rig.generator->heightPass = nullptr; }, none}},
        {"no detail pass", {[&] { rig.generator->detailPass = nullptr; }, none}},
        {"no mesh system", {[&] { rig.generator->meshPasses = {nullptr}; }, slope}},
        {"no stamps", {[&] { rig.heightPass->stamps.clear(); }, floor}},
        {"no stamp mesh",
         {[&] { rig.heightPass->stamps[0]->GetComponent<MeshFilter>()->sharedMesh = nullptr; }, floor}},
        {"no height kernels", {[&] { rig.heightPass->computeShader = nullptr; }, slope}},
        {"no bake kernels", {[&] { rig.meshSystem->bakerShader = nullptr; }, slope}},
        {"no quad", {[&] { rig.detailPass->quadMesh = nullptr; }, slope}},
        {"no layer material", {[&] { rig.detailPass->stampMaterial = nullptr; }, slope}},
        {"no box", {[&] { rig.generator->boundsSize = kZero; }, none}},
        {"flat box", {[&] { rig.generator->boundsSize.y = 0; }, kBox.center.y}},
        {"one texel", {[&] { rig.heightPass->hardTextureLimit = 1; }, slope}},
        {"no collider cells", {[&] { rig.meshSystem->colliderLOD = 100; }, slope}},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        const auto author = [&, &make = fault.make] {
            rig.heightPass->blurIterations = 8;
            AddStamp(Incline);
            AddDisc(rig.detailPass->redChannel, {0, 50}, 6);
            // Runs last, because some faults change the stamp that was just added and would find
            // an empty list before.
            make();
        };
        // The name of the fault serves as the level name, so no case adopts the ground cached by
        // the one before it.
        Build(author, name);
        Step();
        EXPECT_TRUE(rig.generator->IsReady());
        EXPECT_NEAR(HeightAt(10, 50), fault.height, 0.01f);
        // Some faults leave no mesh at all. Where there is one, its positions and normals must be
        // finite even if the maps shrink to a single texel.
        if (!GroundMesh()) continue;
        EXPECT_TRUE(std::ranges::all_of(GroundMesh()->Data().positions, IsFinite));
        EXPECT_TRUE(std::ranges::all_of(GroundMesh()->Data().normals, IsFinite));
    }
}

TEST_F(TerrainTest, PlacedObjectsRestOnTheGroundOnceItExists) {
    const auto place = [&](const Vec3& position, float alignment) {
        const auto placer = AddChild("Prop")->AddComponent<GPUTerrainObjectPlacer>();
        placer->transform().SetPosition(position);
        placer->alignmentStrength = alignment;
        placer->heightOffset = 0.5f;
        placer->localRotation = {0, 90, 0};
        return Handle(&placer->transform());
    };
    std::vector<Handle<Transform>> props;
    Load([&] {
        AddStamp(Incline);
        props = {place({5, 40, 50}, 0), place({5, 40, 50}, 1), place({50, 40, 50}, 1)};
    });
    // The props come alive before there is any ground, so they have to wait for the generation and
    // be placed afterwards.
    Step();
    rig.generator->Initialize();

    EXPECT_THAT(props[0]->Position(), IsNear(Vec3(5, Incline(5, 50) + 0.5f, 50), 0.002f));
    // Without alignment the prop stays upright, and its own turn of 90 degrees points it along x.
    EXPECT_THAT(props[0]->Forward(), IsNear(kRight, 0.001f));
    EXPECT_THAT(props[1]->Up(), IsNear(Normalized(Vec3(-0.2f, 1, -0.05f)), 0.01f));
    // With full alignment the same direction climbs the slope by 0.2 for each unit of x. It is at
    // right angles to the normal: 1 * -0.2 + 0.2 * 1 = 0.
    EXPECT_THAT(props[1]->Forward(), IsNear(Normalized(Vec3(1, 0.2f, 0)), 0.02f));
    // x = 50 lies outside the box, where no height is found, so this prop stays where it was put.
    EXPECT_EQ(props[2]->Position(), Vec3(50, 40, 50));
}

TEST_F(TerrainAuthoringTest, EditsDirtyJustWhatTheyAffect) {
    Handle<HeightmapStamp> stamp;
    Handle<HeightmapStamp> unlisted;
    Handle<GPUTerrainStampLayer> markers;
    Handle<PathContainer> road;
    Load([&] {
        unlisted = AddStamp(Level(9));
        // Takes the first stamp off the list but leaves it in the scene. Moving it later must not
        // dirty anything.
        rig.heightPass->stamps.clear();
        stamp = AddStamp(Level(0));
        markers = AddDisc(rig.detailPass->redChannel, {0, 50}, 6);
        road = AddChild("Road")->AddComponent<PathContainer>();
        rig.detailPass->alphaChannel = {road->object().AddComponent<GPUTerrainPathLayer>()};
    });
    rig.generator->Initialize();
    // In authoring, Initialize leaves the work pending: no map exists until RunPending.
    EXPECT_FALSE(rig.heightPass->HeightBase());
    EXPECT_EQ(RunPending(), DirtyType::All);

    unlisted->transform().SetPosition(kUp);
    EXPECT_EQ(RunPending(), DirtyType::None);
    stamp->transform().SetPosition(kUp);
    EXPECT_EQ(RunPending(), DirtyType::Height);
    EXPECT_NEAR(HeightAt(0, 50), 1, 0.001f);
    stamp->meshFilter->sharedMesh = unlisted->CurrentMesh();
    EXPECT_EQ(RunPending(), DirtyType::Height);
    // The mesh at height 9 on a stamp that was raised by 1.
    EXPECT_NEAR(HeightAt(0, 50), 10, 0.001f);

    markers->transform().Children()[0]->SetPosition({20, 0, 50});
    EXPECT_EQ(RunPending(), DirtyType::Detail);
    // The map is painted afresh, so the marker leaves nothing at its old place.
    EXPECT_EQ(Vec2(MasksAt(0, 50).r, MasksAt(20, 50).r), Vec2(0, 1));
    road->SetBezierPath(BezierPath(std::vector<Vec3>{{0, 0, 30}, {0, 0, 60}}));
    EXPECT_EQ(RunPending(), DirtyType::Detail);

    rig.generator->autoUpdate = false;
    stamp->transform().SetPosition(kZero);
    // With automatic updates off, even a listed stamp raises no flag.
    EXPECT_EQ(RunPending(), DirtyType::None);
    // Stamps stay visible while authoring, and the collider gets no mesh, unlike in play.
    EXPECT_TRUE(stamp->meshRenderer->IsEnabled());
    EXPECT_FALSE(rig.meshSystem->GetComponent<MeshCollider>()->SharedMesh());
}

TEST_F(TerrainAuthoringTest, ADraggedObjectKeepsItsTurnAndReturnsToTheGround) {
    Handle<GPUTerrainObjectPlacer> placer;
    Load([&] {
        AddStamp(Incline);
        placer = AddChild("Prop")->AddComponent<GPUTerrainObjectPlacer>();
        placer->transform().SetPosition({0, 0, 50});
    });
    RunPending();
    placer->transform().Rotate({0, 40, 0});
    placer->transform().SetPosition({20, 30, 60});
    Step();
    EXPECT_NEAR(placer->transform().Position().y, Incline(20, 60), 0.002f);
    // The new turn is taken over into localRotation, so that putting the object back on the ground
    // does not undo it.
    EXPECT_LT(Angle(Euler(placer->localRotation), Euler(0, 40, 0)), 0.5f);
}

}  // namespace
}  // namespace vantrel::Dorvan
