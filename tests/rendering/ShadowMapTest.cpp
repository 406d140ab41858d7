/*
 * Bakes static shadow maps and updates a dynamic one, then judges them mainly by the colour of the
 * wall: black in shadow, white in the sun. The helpers build the stage, casters and maps; a test
 * then bakes or steps, and reads pixels, shader globals or draw counts. A static map holds tiles
 * placed along keyframes, and a baked caster's own shadow mode is Off until the maps that hold it
 * let go. Bakes can spread over several frames, so several tests interrupt, overlap or repeat
 * them.
 */
#include "dorvan/scatter/MergedRendererEvents.h"
#include "engine/gfx/Environment.h"
#include "engine/gfx/ShadowReach.h"
#include "rendering/shadows/DynamicShadowMap.h"
#include "rendering/shadows/StaticShadowMap.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Slot = StaticShadowMap::StaticShadowSlot;

constexpr Color kShadowed = kBlack;
constexpr Color kSunlit = kWhite;

/// The camera and the sun both look along +z at a white wall; there is no ambient light. The casters are on a layer
/// that the camera does not show, so each darkens the wall right behind it.
class ShadowTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        BuildStage();
    }

    // Kept apart from SetUp because the reload test builds the same stage again inside a loaded
    // level; each run puts the new sun and wall into the members.
    void BuildStage() {
        AddCamera()->cullingMask = MaskOf(0);
        const auto environment = Spawn<Environment>("Environment");
        environment->ambientSky = environment->ambientGround = kBlack;
        environment->sun = sun = Spawn<Light>("Sun");
        sun->color = kWhite;
        sun->intensity = 1;
        wall = AddQuad(Create<Material>("Standard/Lit"), kZero, 400);
    }

    // Puts a quad on layer 1, 3 in front of the wall, and then marks it with the given caster
    // component. With the sun along +z, its shadow falls at the same x.
    template <class Caster>
    static Handle<MeshRenderer> AddCaster(float x) {
        Handle<MeshRenderer> caster = AddQuad(Material::Default(), {x, 0, -3});
        caster->object().SetLayer(1);
        caster->object().AddComponent<Caster>();
        return caster;
    }

    // A tile is 20 wide with 128 texels; without keyframes a single one is centred on the map
    // itself. Full strength makes the shadows black, and nothing bakes until a test asks for it.
    static Handle<StaticShadowMap> AddStaticMap(const std::vector<float>& keyframeXs = {}, Slot slot = Slot::Primary) {
        return Spawn<StaticShadowMap>(slot == Slot::Primary ? "Primary" : "Secondary", [&](StaticShadowMap& map) {
            map.staticShadowSlot = slot;
            map.mapResolution = 128;
            map.worldSize = 20;
            map.fadeRange = 2;
            map.shadowStrength = 1;
            map.autoBakeOnStart = false;
            for (const float x : keyframeXs) {
                map.keyframes.emplace_back(&SceneObject::Create("Keyframe")->transform());
                map.keyframes.back()->SetPosition({x, 0, 0});
            }
        });
    }

    static Handle<DynamicShadowMap> AddDynamicMap() {
        return Spawn<DynamicShadowMap>("Dynamic", [](DynamicShadowMap& map) { map.shadowStrength = 1; });
    }

    void MoveCameraTo(float x) {
        Camera::Main()->transform().SetPosition({x, 0, -10});
        Step();
    }

    static Color WallAt(float x) { return ColorAt({x, 0, 0}); }

    Handle<Light> sun;
    Handle<MeshRenderer> wall;
};

TEST_F(ShadowTest, AStaticCasterDarkensThePixelBehindItAndNotOneBeside) {
    AddCaster<StaticShadowCaster>(2);
    const auto map = AddStaticMap();
    // The helper spawned the map with this off, so the map has to be enabled afresh for the
    // automatic bake to start. The bake takes frames, and the wall is still lit at first.
    map->autoBakeOnStart = true;
    map->SetEnabled(false);
    map->SetEnabled(true);
    EXPECT_THAT(WallAt(2), IsColor(kSunlit));
    Step(3);
    EXPECT_THAT(WallAt(2), IsColor(kShadowed));
    EXPECT_THAT(WallAt(-2), IsColor(kSunlit));

    map->debugMode = 2;
    Step();
    // The tile spans -10 to 10, so x = 2 lies at 0.5 + 2 / 20 = 0.6 across it, and y = 0 at 0.5.
    EXPECT_THAT(WallAt(2), IsColor({0.6f, 0.5f, 0.5f})) << "the tile's coordinates";
    map->debugMode = 0;
    Step();

    wall->receiveShadows = false;
    EXPECT_THAT(WallAt(2), IsColor(kSunlit));
    wall->receiveShadows = true;
    map->SetEnabled(false);
    EXPECT_THAT(WallAt(2), IsColor(kSunlit));
}

TEST_F(ShadowTest, ASlantedSurfaceDoesNotShadowItself) {
    sun->transform().SetEulerAngles({50, 40, 0});
    // Taken before any map exists, as the picture to be matched pixel for pixel once the wall is
    // its own caster.
    const Bitmap unshadowed = Screenshot();
    wall->object().AddComponent<StaticShadowCaster>();
    const auto map = AddStaticMap();
    map->bias = 0.0004f;
    map->Bake();
    Step();
    // Without a finished bake the pictures would agree for the wrong reason.
    ASSERT_TRUE(map->IsBaked());
    EXPECT_TRUE(Screenshot() == unshadowed);

    // Looked up behind its surface, the wall that the map holds does shadow itself (faded this far from the camera).
    const float sunlit = WallAt(0).r;
    map->bias = -0.05f;
    Step();
    EXPECT_LT(WallAt(0).r, sunlit / 2);
}

TEST_F(ShadowTest, TheMaterialChoosesTheSlot) {
    const auto first = AddCaster<StaticShadowCaster>(-2);
    AddStaticMap()->Bake();
    // The first map keeps what it has baked; disabling its caster keeps it out of the second bake.
    // So each slot holds one shadow, at -2 or at 2.
    first->SetEnabled(false);
    AddCaster<StaticShadowCaster>(2);
    AddStaticMap({}, Slot::Secondary)->Bake();
    Step();
    EXPECT_THAT((std::array{WallAt(-2), WallAt(2)}), ElementsAre(IsColor(kShadowed), IsColor(kSunlit)));
    wall->SharedMaterial()->EnableKeyword("_STATIC_SHADOW_RECEIVER_SECONDARY");
    EXPECT_THAT((std::array{WallAt(-2), WallAt(2)}), ElementsAre(IsColor(kSunlit), IsColor(kShadowed)));
}

TEST_F(ShadowTest, ShadowsFadeWithDistanceFromTheCameraAndEndWithTheTile) {
    // Large enough to cover the whole tile, so that only the fade and the tile's border end the
    // shadow.
    AddCaster<StaticShadowCaster>(0)->transform().SetLocalScale(Vec3(100));
    AddStaticMap()->Bake();
    AddDynamicMap();  // idle, with nothing to cast: the fade still goes across the sun
    Camera::Main()->orthographicSize = 16;
    // The fade ends 10 from the camera, half the tile's width, and starts 2 earlier. From -5.25, x
    // = 2 is 7.25 away and black, x = 4 is 9.25 away and (9.25 - 8) / 2 = 0.625 lit, and x = 6 is
    // past the end. At -11 the distance is only 5.75, but the tile stops at -10.
    MoveCameraTo(-5.25f);
    EXPECT_THAT(WallAt(2), IsColor(kShadowed));
    EXPECT_THAT(WallAt(4), IsColor({0.625f, 0.625f, 0.625f}));
    EXPECT_THAT(WallAt(6), IsColor(kSunlit));
    EXPECT_THAT(WallAt(-11), IsColor(kSunlit));
}

TEST_F(ShadowTest, AnnouncedRenderersCastUntilTheyAreWithdrawn) {
    const auto map = AddStaticMap();
    map->useRuntimeCache = false;
    const auto merged = AddCaster<DynamicShadowCaster>(0);
    // This renderer has no static caster component and its mode casts nothing, so its baked shadow
    // comes from the announcement alone.
    merged->shadowCastingMode = ShadowCastingMode::Off;
    Dorvan::PathScattererEvents::OnPathCombinedRendererCreated.Raise(merged);
    map->Bake();
    Step();
    EXPECT_THAT(WallAt(0), IsColor(kShadowed));
    Dorvan::PathScattererEvents::OnPathCombinedRendererDestroyed.Raise(merged);
    map->Bake();
    EXPECT_FALSE(map->IsBaked());
    EXPECT_THAT(TakeProblems(), ElementsAre("[StaticShadow] No active shadow casters found."));
}

TEST_F(ShadowTest, ACastersOwnDepthPassesAreUsed) {
    // The static pass moves the quad towards +x and the dynamic one towards -x. Shadows at 3 and
    // -3 with none at 0 show that each map used the caster's pass of its own kind.
    const auto shifted = Create<Material>(Shader::FromText("Shifted.shader", R"(@shader Shifted
#include "include/Transforms.glsl"
@fragment
void main() {}
@pass STATIC_SHADOW_DEPTH
@vertex
void main() { gl_Position = ObjectToClip(inPosition + vec3(1.5, 0, 0)); }
@pass DynamicShadowDepth
@vertex
void main() { gl_Position = ObjectToClip(inPosition - vec3(1.5, 0, 0)); })"));
    AddCaster<StaticShadowCaster>(0)->SetSharedMaterial(shifted);
    AddCaster<DynamicShadowCaster>(0)->SetSharedMaterial(shifted);
    AddStaticMap()->Bake();
    AddDynamicMap();
    Step();
    EXPECT_THAT((std::array{WallAt(-3), WallAt(0), WallAt(3)}),
                ElementsAre(IsColor(kShadowed), IsColor(kSunlit), IsColor(kShadowed)));
}

TEST_F(ShadowTest, TilesFollowTheKeyframes) {
    struct Case {
        std::vector<float> keyframes;
        float overlap;
        int cap;
        std::vector<float> centers;
    };
    // Neighbouring centres may be 20 * (1 - overlap) apart. At 0.25 that is 15, so the gap from 10
    // to 46 splits into three of 12. At 0.97 it would be 0.6, yet the centres come out 1 apart, so
    // the spacing has a floor. A cap of 0 sets no limit; a path that needs more tiles than its cap
    // is divided evenly, as 0, 30, 60, 90, and a cap of 1 keeps the first point. Repeated
    // keyframes count once.
    const std::vector<Case> cases = {
        {{}, 0.25f, 0, {0}},           {{7}, 0.25f, 3, {7}},     {{0, 10, 46}, 0.25f, 0, {0, 10, 22, 34, 46}},
        {{0, 2}, 0.97f, 0, {0, 1, 2}}, {{0, 90}, 0.25f, 1, {0}}, {{0, 5, 90}, 0.25f, 4, {0, 30, 60, 90}},
        {{3, 3, 3}, 0.25f, 2, {3}},
    };
    for (const auto& [keyframes, overlap, cap, expected] : cases) {
        const auto map = AddStaticMap(keyframes);
        // An empty keyframe must not change the result.
        map->keyframes.emplace_back();
        map->tileOverlap = overlap;
        map->maxTileCount = cap;
        std::vector<float> centers;
        for (const Vec3& center : map->ComputeTileCenters()) centers.push_back(center.x);
        EXPECT_THAT(centers, testing::Pointwise(testing::FloatNear(1e-4f), expected));
    }
}

TEST_F(ShadowTest, TileCentresSnapToEvenTexelsAndTheChoiceHasHysteresis) {
    AddCaster<StaticShadowCaster>(0);
    const auto map = AddStaticMap({-4.5f, 3.5f});
    // With 20 texels over 20 units a texel is 1 wide, so centres land on multiples of 2: -4.5 goes
    // to -4 and 3.5 to 4.
    map->mapResolution = 20;
    map->tileSwitchHysteresis = 2;
    map->Bake();
    EXPECT_EQ(map->Tiles()[0].center, Vec3(-4, 0, 0));
    EXPECT_EQ(map->Tiles()[1].center, Vec3(4, 0, 0));
    // The midpoint between the tiles is 0. Being 2 past it does not beat the hysteresis of 2, so
    // tile 0 holds at x = 2 and, on the way back, tile 1 at -2; being 4 past it switches.
    for (const auto& [cameraX, tile] : std::vector<std::pair<float, int>>{{0, 0}, {2, 0}, {4, 1}, {-2, 1}, {-4, 0}}) {
        MoveCameraTo(cameraX);
        EXPECT_EQ(map->ActiveTileIndex(), tile) << cameraX;
    }
}

TEST_F(ShadowTest, OverlappingRequestsShareOneBakeOfATileAFrame) {
    AddCaster<StaticShadowCaster>(0);
    const auto map = AddStaticMap({0, 10, 20, 30});
    const Routine first = sun->StartRoutine(map->BakeRoutine());
    const Handle<RenderTexture> firstTile = map->Tiles().at(0).rt;
    const Routine second = sun->StartRoutine(map->BakeRoutine());
    Step();
    // Two routines are running, yet the step has added one tile, not two.
    EXPECT_EQ(map->Tiles().size(), 2U);
    // The second request has to finish the work without the first and without starting over, hence
    // the same texture in tile 0 at the end.
    first.Stop();
    Step(3);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(map->IsBaked());
    EXPECT_EQ(map->Tiles().at(0).rt.Id(), firstTile.Id());
}

TEST_F(ShadowTest, AMapDestroyedInMidBakeReleasesEverything) {
    const auto caster = AddCaster<StaticShadowCaster>(0);
    const auto map = AddStaticMap({0, 10, 20, 30});
    // The sun hosts the routine, so destroying the map does not take away the object it runs on.
    const Routine bake = sun->StartRoutine(map->BakeRoutine());
    const Handle<RenderTexture> tile = map->Tiles().at(0).rt;
    EXPECT_EQ(caster->shadowCastingMode, ShadowCastingMode::Off);
    Destroy(map);
    Step(2);
    EXPECT_FALSE(bake.IsRunning());
    EXPECT_FALSE(tile);
    EXPECT_EQ(CountLive<Camera>(), 1);
    EXPECT_EQ(caster->shadowCastingMode, ShadowCastingMode::On);
}

TEST_F(ShadowTest, ADisabledMapLeavesItsSlotUnshadowedAndFadingDownward) {
    AddCaster<StaticShadowCaster>(0);
    for (const auto& [slot, suffix] : {std::pair{Slot::Primary, ""}, {Slot::Secondary, "2"}}) {
        const auto map = AddStaticMap({}, slot);
        map->Bake();
        Step();
        const std::string fadeDirection = std::string("_ShadowFadeLightDir") + suffix;
        ASSERT_EQ(ShaderGlobals().GetVector(fadeDirection), Vec4(kForward, 0)) << suffix;
        map->SetEnabled(false);
        EXPECT_EQ(ShaderGlobals().GetFloat(std::string("_StaticShadowStrength") + suffix), 0) << suffix;
        EXPECT_EQ(ShaderGlobals().GetVector(fadeDirection), Vec4(kDown, 0)) << suffix;
    }
}

TEST_F(ShadowTest, ARendererHeldByTwoMapsGetsItsFirstModeBackInEitherOrder) {
    const auto caster = AddCaster<StaticShadowCaster>(0);
    caster->shadowCastingMode = ShadowCastingMode::TwoSided;
    // The second map to bake finds the mode already Off, so putting back what it found would be
    // wrong if it left last. Both orders are tried; the first mode returns when the last map goes.
    for (const size_t leavesFirst : {0U, 1U}) {
        const std::array maps = {AddStaticMap(), AddStaticMap({}, Slot::Secondary)};
        for (const auto& map : maps) map->Bake();
        DestroyImmediate(maps[leavesFirst]);
        EXPECT_EQ(caster->shadowCastingMode, ShadowCastingMode::Off);
        DestroyImmediate(maps[1 - leavesFirst]);
        EXPECT_EQ(caster->shadowCastingMode, ShadowCastingMode::TwoSided);
    }
}

TEST_F(ShadowTest, AReloadAdoptsTheTilesUnlessTheyNoLongerFit) {
    // Returns the first tile's texture and whether the bake drew anything. The step before the
    // count keeps the new stage's first frame out of it.
    const auto loadAndBake = [&](float sunYaw) {
        SceneManager::Load("Level", [&] { BuildStage(); });
        sun->transform().SetEulerAngles({0, sunYaw, 0});
        AddCaster<StaticShadowCaster>(0);
        const auto map = AddStaticMap();
        Step();
        const int drawsBefore = Graphics::Stats().drawCalls;
        map->Bake();
        return std::pair(map->Tiles().at(0).rt, Graphics::Stats().drawCalls > drawsBefore);
    };
    const auto [baked, rendered] = loadAndBake(0);
    EXPECT_TRUE(rendered);
    EXPECT_EQ(loadAndBake(0), std::pair(baked, false));
    EXPECT_THAT(WallAt(0), IsColor(kShadowed)) << "bound in the frame of the adoption";

    baked->Release();
    EXPECT_TRUE(loadAndBake(0).second);
    const auto [turned, renderedAgain] = loadAndBake(1);
    EXPECT_TRUE(renderedAgain);
    EXPECT_FALSE(baked);
    // Cached tiles outlive the level that baked them until the registry is told to keep another
    // level instead.
    Dorvan::LevelCacheRegistry::RetainOnly("Level2");
    Step();
    EXPECT_FALSE(turned);
}

TEST_F(ShadowTest, FailuresAreLoggedAndLeaveTheWorldUnshadowed) {
    const auto caster = AddCaster<StaticShadowCaster>(0);
    const auto map = AddStaticMap({0, 10});
    map->mapResolution = 0;
    map->Bake();
    map->depthShader = nullptr;
    map->Bake();
    const auto dynamic = Spawn<DynamicShadowMap>("Dynamic", [](auto& added) { added.depthShader = nullptr; });
    AddDynamicMap();
    Step();
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("Failed to allocate tile 0/2 (0x0 hardware shadow map). ~0 MB"),
                            "[StaticShadow] Depth shader is null.", HasSubstr("[DynamicShadow] Depth shader is null."),
                            HasSubstr("Multiple DynamicShadowMap")));
    EXPECT_FALSE(dynamic->IsEnabled());
    // A failed bake must not leave the caster switched Off, as a finished one would.
    EXPECT_EQ(caster->shadowCastingMode, ShadowCastingMode::On);
    EXPECT_THAT(WallAt(0), IsColor(kSunlit));
}

TEST_F(ShadowTest, ADynamicShadowFollowsItsCasterAndGoesWithIt) {
    const auto early = AddCaster<DynamicShadowCaster>(-2);
    AddDynamicMap();
    const auto late = AddCaster<DynamicShadowCaster>(2);
    const auto shadows = [&] {
        Step();
        return std::array{WallAt(-2).r < 0.1f, WallAt(0).r < 0.1f, WallAt(2).r < 0.1f};
    };
    EXPECT_THAT(shadows(), ElementsAre(true, false, true));
    // With drawing off, the shadows must still follow their casters.
    Graphics::SetDrawingEnabled(false);
    late->transform().SetPosition({0, 0, -3});
    EXPECT_THAT(shadows(), ElementsAre(true, true, false));
    DestroyImmediate(early);
    EXPECT_THAT(shadows(), ElementsAre(false, true, false));
    late->shadowCastingMode = ShadowCastingMode::Off;
    EXPECT_THAT(shadows(), ElementsAre(false, false, false)) << "although the map keeps its last content";
}

TEST_F(ShadowTest, ASheetWithItsBackToTheSunCastsOnlyWhenItCastsTwoSided) {
    constexpr std::array kXs = {-4.0f, -1.5f, 1.5f, 4.0f};
    const std::array sheets = {AddCaster<StaticShadowCaster>(kXs[0]), AddCaster<StaticShadowCaster>(kXs[1]),
                               AddCaster<DynamicShadowCaster>(kXs[2]), AddCaster<DynamicShadowCaster>(kXs[3])};
    // Turned half round, the sheets show their backs to the sun. Each kind of caster has a
    // one-sided and a two-sided sheet; the modes are set before the bake, which replaces them with
    // Off.
    for (const auto& sheet : sheets) sheet->transform().SetEulerAngles({0, 180, 0});
    sheets[1]->shadowCastingMode = sheets[3]->shadowCastingMode = ShadowCastingMode::TwoSided;
    AddDynamicMap();
    AddStaticMap()->Bake();
    Step();
    EXPECT_EQ(sheets[1]->shadowCastingMode, ShadowCastingMode::Off) << "kept out of the moving shadows while baked";
    std::array<bool, 4> shadowed{};
    for (size_t i = 0; i < kXs.size(); ++i) shadowed[i] = WallAt(kXs[i]).r < 0.1f;
    EXPECT_THAT(shadowed, ElementsAre(false, true, false, true));
}

TEST_F(ShadowTest, LeavingOutLookupsByClusterChangesNoPixel) {
    sun->transform().SetEulerAngles({20, 25, 0});
    AddCaster<StaticShadowCaster>(-3);
    AddCaster<DynamicShadowCaster>(1);
    AddStaticMap()->Bake();
    AddDynamicMap();
    Step();
    const Bitmap inOnePiece = Screenshot();
    const int drawsInOnePiece = Graphics::Stats().drawCalls;

    // The wall now has 20,000 triangles, which can be split by the lookups that each part needs.
    // More draws with an identical picture show that what was left out did not matter.
    wall->SharedMesh()->SetData(Quad(100));
    wall->transform().SetLocalScale(Vec3(8));
    Step();
    EXPECT_TRUE(Screenshot() == inOnePiece);
    EXPECT_GT(Graphics::Stats().drawCalls, drawsInOnePiece);
    // A box of no size asks about a single point: one that both kinds of shadow may reach, one for
    // the baked kind alone, and one far beyond the tile's edge at 10.
    const auto neededAt = [](const Vec3& point) { return ShadowReach::NeededFor({point, kZero}); };
    EXPECT_EQ(neededAt({2.4f, -1.2f, 0}), ShadowLookups::All);
    EXPECT_EQ(neededAt({-3, 3, 0}), ShadowLookups::Baked);
    EXPECT_EQ(neededAt({40, 0, 0}), ShadowLookups::None);
}

TEST_F(ShadowTest, InactiveChildrenAreRegisteredAndNewOnesNeedARefresh) {
    AddDynamicMap();
    const Handle<SceneObject> car = SceneObject::Create("Car");
    const auto addTier = [&](float x) {
        const Handle<MeshRenderer> tier = AddQuad(Material::Default(), {x, 0, -3});
        tier->object().SetLayer(1);
        tier->transform().SetParent(&car->transform());
        return Handle(&tier->object());
    };
    const Handle<SceneObject> hidden = addTier(-2);
    // Inactive while the component registers the children, this tier must still cast once it is
    // active; the one added afterwards is unknown until the refresh.
    hidden->SetActive(false);
    const auto caster = car->AddComponent<DynamicShadowCaster>([](auto& added) { added.includeChildren = true; });
    hidden->SetActive(true);
    addTier(2);
    Step();
    EXPECT_THAT((std::array{WallAt(-2), WallAt(2)}), ElementsAre(IsColor(kShadowed), IsColor(kSunlit)));
    caster->RefreshRegistration();
    Step();
    EXPECT_THAT(WallAt(2), IsColor(kShadowed));
}

TEST_F(ShadowTest, LikeCastersShareInstancedDraws) {
    const auto map = AddDynamicMap();
    Step();
    const int drawsWithoutCasters = Graphics::Stats().drawCalls;
    const auto bird = AddCaster<DynamicShadowCaster>(-2);
    for (int i = 1; i < 2500; ++i) Instantiate(bird, {2, 0, -3}, kIdentity);
    Step();
    // The 2500 casters in 3 draws mean that a full draw holds between 834 and 1249 of them.
    EXPECT_EQ(Graphics::Stats().drawCalls - drawsWithoutCasters, 3);
    const Bitmap instanced = Screenshot();
    EXPECT_THAT(WallAt(-2), IsColor(kShadowed));
    map->useInstancedDraws = false;
    Step();
    EXPECT_EQ(Graphics::Stats().drawCalls - drawsWithoutCasters, 2500);
    EXPECT_TRUE(Screenshot() == instanced);
}

TEST_F(ShadowTest, AMirroredCasterCastsBesideLikeOnesThatShareADraw) {
    AddDynamicMap();
    const auto caster = AddCaster<DynamicShadowCaster>(-2);
    Instantiate(caster, {0, 0, -3}, kIdentity);
    // A negative scale turns the winding round. Drawn with the cull state of the other two, this
    // quad would count as showing its back and cast nothing.
    Instantiate(caster, {2, 0, -3}, kIdentity)->transform().SetLocalScale({-1, 1, 1});
    Step();
    for (const float x : {-2.0f, 0.0f, 2.0f}) EXPECT_THAT(WallAt(x), IsColor(kShadowed)) << x;
}

TEST_F(ShadowTest, AFinelyMadeCasterCastsTheShadowOfItsOutlineFromFewTriangles) {
    AddDynamicMap();
    const auto caster = AddCaster<DynamicShadowCaster>(0);
    Step();
    const Bitmap plain = Screenshot();
    const int64_t plainTriangles = Graphics::Stats().triangles;

    // Gives each triangle corner a vertex of its own: 24 x 24 x 2 = 1152 triangles with 3456
    // vertices. The index is the size before the position is added, so it points at that position.
    MeshData fine;
    const MeshData grid = Quad(24);
    for (const uint32_t index : grid.subMeshes[0]) {
        fine.Triangles().push_back(static_cast<uint32_t>(fine.positions.size()));
        fine.positions.push_back(grid.positions[index]);
    }
    caster->SharedMesh()->SetData(std::move(fine));
    Step();
    EXPECT_GT(Graphics::Stats().triangles, plainTriangles + 1000) << "drawn as it is once it has changed";
    // The refresh is what brings in the simpler outline; until then the changed mesh is drawn
    // whole.
    caster->GetComponent<DynamicShadowCaster>()->RefreshRegistration();
    Step();
    EXPECT_TRUE(Screenshot() == plain);
    EXPECT_LT(Graphics::Stats().triangles, plainTriangles + 20) << "instead of 1152 triangles";

    const auto ownDepth = Create<Material>(Shader::FromText("OwnDepth.shader", R"(@shader OwnDepth
#include "include/Transforms.glsl"
@fragment
void main() {}
@pass DynamicShadowDepth
@vertex
void main() { gl_Position = ObjectToClip(inPosition); })"));
    caster->SetSharedMaterial(ownDepth);
    caster->GetComponent<DynamicShadowCaster>()->RefreshRegistration();
    Step();
    EXPECT_GT(Graphics::Stats().triangles, plainTriangles + 1000) << "a caster's own depth pass may read more";
}

TEST_F(ShadowTest, AForwardOffsetExtendsTheFadeOnlyAcrossTheSun) {
    AddCaster<DynamicShadowCaster>(0);
    // The camera looks along the sun, so a forward offset moves nothing across it and the fade
    // ends at 12.5. With the sun straight down the whole 10 counts, which gives 22.5.
    AddDynamicMap()->cameraForwardCenterOffset = 10;
    Step();
    EXPECT_FLOAT_EQ(ShaderGlobals().GetFloat("_DynamicShadowFadeEnd"), 12.5f);
    sun->transform().SetEulerAngles({90, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(ShaderGlobals().GetFloat("_DynamicShadowFadeEnd"), 22.5f);
}

}  // namespace
}  // namespace vantrel
