/*
 * Checks what turns many pieces into fewer meshes, colliders and materials, and the cable tube
 * built at run time. Merging functions are fed hand-made markers and compared number by number.
 * The combiner tests author a scene through `Build`, read the combined renderer, then change a
 * setting, reload or copy the component. `AddCombiner` sets `combiner` anew and has to run before
 * `AddProp` and `Combined`. Handles kept from an earlier state tell an adopted mesh from a new one
 * and a freed mesh from a live one.
 */
#include "dorvan/scatter/CableMeshGenerator.h"
#include "dorvan/scatter/ColliderCopies.h"
#include "dorvan/scatter/GPUTerrainRendererCombiner.h"
#include "dorvan/scatter/ScatterTest.h"
#include "dorvan/scatter/ZSlices.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Instantiate.h"

namespace vantrel::Dorvan {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Neither colour is the white that fills a missing stream, so a result shows where it came from.
constexpr Color kLeftTexel{1, 0, 0};
constexpr Color kRightTexel{0, 0, 1};

class MergingTest : public ScatterTest {
protected:
    static Handle<Texture2D> TwoTexels() {
        Bitmap pixels(2, 1, TextureFormat::RGBA8, kLeftTexel);
        pixels.SetPixel(1, 0, kRightTexel);
        return Create<Texture2D>(std::move(pixels), "Atlas");
    }

    /// Sets `combiner`, which stands off the origin.
    void AddCombiner() {
        combiner = AddChild("Props")->AddComponent<GPUTerrainRendererCombiner>();
        combiner->outputMaterial = Material::Default();
        rig.generator->rendererCombiners.push_back(combiner);
    }

    // The prop has no parent, so `x` is a world coordinate although the combiner stands elsewhere.
    void AddProp(float x, const Handle<Material>& material, MeshData data = Marker()) const {
        const Handle<SceneObject> prop = SceneObject::Create("Prop");
        prop->transform().SetPosition({x, 0, 0});
        combiner->inputRenderers.push_back(MeshRenderer::AddTo(*prop, Create<Mesh>(std::move(data), "Prop"), material));
    }

    const MeshData& Combined() const { return combiner->CombinedRenderer()->SharedMesh()->Data(); }

    Handle<GPUTerrainRendererCombiner> combiner;
};

TEST_F(MergingTest, StreamsThatOnePrototypeLacksAreFilledAndAZeroScaleIsRaised) {
    MeshData painted = Marker();
    painted.colors.assign(3, kLeftTexel);
    MeshData mapped = Marker();
    mapped.uv[0].assign(3, Vec2(0.5f));
    const InstanceData quarterTurn{{1, 2, 3}, 2, 0x7FFF0000};
    const InstanceData vanishing{{4, 5, 6}, 0, 0x00007FFF};
    const MergeBatch batches[] = {{painted, {&quarterTurn, 1}}, {mapped, {&vanishing, 1}}};

    const MeshData merged = MergeInstances(batches, TRS({10, 0, 0}));
    // Corner 2 is (0, 0, 1): doubled to (0, 0, 2), turned to (2, 0, 0), placed at (3, 2, 3) and
    // shifted by the matrix to (13, 2, 3).
    EXPECT_EQ(merged.positions[2], Vec3(13, 2, 3));
    EXPECT_THAT(Normalized(merged.normals[0]), IsNear(kBack, 1e-5f));
    // Normals are scaled by the inverse of the instance's scale. A scale of 0 has none, so it is
    // raised to 0.0001 and the normal comes out 10000 long.
    EXPECT_THAT(merged.normals[3], IsNear(kRight * 10000.0f, 1));
    // A batch that lacks a stream the other has gets white or a zero UV, which keeps every stream
    // as long as the six positions.
    EXPECT_THAT(merged.colors, ElementsAre(kLeftTexel, kLeftTexel, kLeftTexel, kWhite, kWhite, kWhite));
    EXPECT_THAT(merged.uv[0], ElementsAre(Vec2(0), Vec2(0), Vec2(0), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f)));
    EXPECT_THAT(merged.subMeshes, ElementsAre(ElementsAre(0, 1, 2, 3, 4, 5)));
}

TEST_F(MergingTest, SixteenBitSlicesGetFinerUntilTheyFitOrGiveUp) {
    const auto sliceIndices = [](auto zOfTriangle) {
        MeshData mesh = Marker(30000);
        // `i / 3` gives the three corners of a triangle one z, so no triangle reaches across a
        // cut.
        for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.positions[i].z = zOfTriangle(i / 3);
        std::vector<int> indices;
        for (const ZSlice& slice : BuildUInt16ZSlices(mesh).value_or(std::vector<ZSlice>())) {
            indices.push_back(slice.index);
        }
        return indices;
    };
    // There is no depth to cut here, yet the 90000 vertices still end up in two slices.
    EXPECT_THAT(sliceIndices([](size_t) { return 4.0f; }), ElementsAre(0, 1));
    // Halves and thirds of 0 to 100 keep z = 0 and z = 30 together, 89997 vertices. Quarters part
    // them into slices 0 and 1 with at most 45000 each; the triangle at 100 goes to slice 3 and
    // the empty slice 2 is left out.
    EXPECT_THAT(sliceIndices([](size_t t) { return t == 0 ? 100.0f : t % 2 * 30.0f; }), ElementsAre(0, 1, 3));
    // 29999 triangles share z = 0 while one lies at 100, so a finer cut never thins the full
    // slice.
    EXPECT_THAT(sliceIndices([](size_t t) { return t == 0 ? 100.0f : 0.0f; }), IsEmpty());
}

TEST_F(MergingTest, ADeepColliderIsCopiedOntoOneChildInItsPlace) {
    Load([&] {
        const Handle<SceneObject> prefab = SceneObject::CreateTemplate("Lamp");
        const Handle<SceneObject> arm = SceneObject::Create("Arm", prefab);
        arm->transform().SetLocalScale(Vec3(2));
        const Handle<SceneObject> bulb = SceneObject::Create("Bulb", arm);
        bulb->transform().SetLocalPosition({0, 1, 0});
        bulb->tag = "Glass";
        const auto source = bulb->AddComponent<CapsuleCollider>();
        source->SetDirection(CapsuleCollider::Axis::X);
        source->SetTrigger(true);
        source->material.bounciness = 0.5f;

        // The copy is flat: `Bulb` is looked up right under it, with no `Arm` between, so the
        // arm's scale has to be carried over to the child.
        const auto copy = ColliderSet(*prefab, false).Place("Copy", rig.generator->transform(), {5, 0, 0}, kIdentity);
        const auto collider = copy->transform().Find("Bulb")->object().GetComponent<CapsuleCollider>();
        // The bulb's height of 1 is doubled by the arm, and the placement adds 5 along x.
        EXPECT_THAT(collider->WorldBounds().center, IsNear(Vec3(5, 2, 0), 1e-4f));
        EXPECT_THAT(collider->WorldBounds().extents, IsNear(Vec3(2, 1, 1), 1e-4f));
        EXPECT_TRUE(collider->IsTrigger());
        EXPECT_EQ(collider->material, source->material);
        EXPECT_EQ(collider->object().tag, "Glass");
    });
}

TEST_F(MergingTest, MaterialVariantsAreSharedAndFollowTheirSource) {
    using namespace MaterialVariants;
    using enum StaticShadowReceiverSlot;
    const std::tuple<bool, StaticShadowReceiverSlot, std::string> cases[] = {
        {true, Primary, "Scenery"},
        {true, Secondary, "Scenery_SecondaryStaticShadowReceiver"},
        {false, Primary, "Scenery_NoShadowCaster"},
        {false, Secondary, "Scenery_NoShadowCaster_SecondaryStaticShadowReceiver"},
    };
    for (const auto& [depth, slot, name] : cases) {
        const Handle<Material> variant =
            ResolveVisualMaterial(VariantKeeper::HybridScatterer, SceneryMaterial(), depth, slot);
        // The source changes after the variant exists, and the second lookup must return the same
        // variant with the new value. The four names differ in length, so a value left from the
        // case before cannot pass.
        SceneryMaterial()->SetFloat("_Glow", static_cast<float>(name.size()));
        EXPECT_EQ(ResolveVisualMaterial(VariantKeeper::HybridScatterer, SceneryMaterial(), depth, slot), variant);
        EXPECT_EQ(variant->Name(), name);
        EXPECT_EQ(variant->GetFloat("_Glow"), name.size());
        EXPECT_EQ(variant->GetShader()->Name() == StandardInstancedShaderName, depth);
        EXPECT_EQ(variant->IsKeywordEnabled(SecondaryStaticShadowReceiverKeyword), slot == Secondary);
        EXPECT_EQ(ResolveVisualMaterial(VariantKeeper::HybridScatterer, Material::Default(), depth, slot),
                  Material::Default());
    }
    // The path scatterer keeps copies of its own, which the merging then keeps apart.
    const Handle<Material> pathVariant = ResolveVisualMaterial(VariantKeeper::PathScatterer, SceneryMaterial(), false);
    EXPECT_EQ(pathVariant->Name(), "Scenery_NoShadowCaster");
    EXPECT_NE(pathVariant, ResolveVisualMaterial(VariantKeeper::HybridScatterer, SceneryMaterial(), false));
}

TEST_F(MergingTest, TheColourBakeWrapsLikeItsTextureAndFallsBackToTheRawMesh) {
    Load([&] {
        MeshData data = Marker();
        // The two texels meet at u = 0.5. Repeat maps -0.25, 1 and 1.25 to 0.75, 0 and 0.25; Clamp
        // to 0, 1 and 1; Mirror to 0.25, 1 and 0.75.
        data.uv[0] = {{-0.25f, 0}, {1, 0}, {1.25f, 0}};
        const Handle<Mesh> raw = Create<Mesh>(data, "Rock");
        VertexColorSettings settings{.vertexColorTexture = TwoTexels(), .vertexColorBilinear = false};
        const std::pair<WrapMode, std::vector<Color>> cases[] = {
            {WrapMode::Repeat, {kRightTexel, kLeftTexel, kLeftTexel}},
            {WrapMode::Clamp, {kLeftTexel, kRightTexel, kRightTexel}},
            {WrapMode::Mirror, {kLeftTexel, kRightTexel, kRightTexel}},
        };
        DerivedMeshes derived;
        for (const auto& [wrap, colors] : cases) {
            // The settings keep naming the same texture while its wrap mode changes, so the
            // earlier bake is dropped to get a new one.
            derived.Release();
            settings.vertexColorTexture->wrapMode = wrap;
            EXPECT_EQ(derived.Resolve(raw, settings, "Bake")->Data().colors, colors);
        }
        const Handle<Mesh> baked = derived.Resolve(raw, settings, "Bake");
        EXPECT_EQ(derived.Resolve(raw, settings, "Bake"), baked);

        settings.vertexColorUVChannel = 9;
        // A failed bake hands back the raw mesh, and the bake made for the earlier settings is
        // destroyed.
        EXPECT_EQ(derived.Resolve(raw, settings, "Bake"), raw);
        EXPECT_FALSE(baked);
        settings.vertexColorTexture->readable = false;
        EXPECT_EQ(derived.Resolve(raw, settings, "Bake"), raw);
        // The channel is still 9 in the second call, which reports only the texture: readability
        // is tested before the UVs.
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'Rock' has 0 entries on UV channel 9 but 3 vertices"),
                                                HasSubstr("Bake: texture 'Atlas' is not readable")));
    });
}

TEST_F(MergingTest, TheCombinerGroupsByMaterialAdoptsOnAReloadAndRestoresWhatItSwitchedOff) {
    // Each run makes new objects with equal settings and inputs, which lets the second load match
    // the first.
    const auto author = [&] {
        AddCombiner();
        combiner->preserveSourceMaterials = true;
        AddProp(1, SceneryMaterial());
        AddProp(2, Material::Default());
        AddProp(3, SceneryMaterial());
        AddProp(4, SceneryMaterial());
        combiner->inputRenderers[3]->SetEnabled(false);
    };
    Build(author);
    const Handle<MeshRenderer> merged = combiner->CombinedRenderer();
    const Handle<Mesh> mesh = merged->SharedMesh();
    EXPECT_THAT(merged->sharedMaterials, ElementsAre(SceneryMaterial(), Material::Default()));
    EXPECT_THAT(Combined().subMeshes, ElementsAre(SizeIs(6), SizeIs(3)));
    // Props at x = 1 to 3 have their centre at 2; the disabled one at 4 would pull it to 2.5.
    EXPECT_THAT(merged->WorldBounds().center, IsNear(Vec3(2, 0.5f, 0.5f), 1e-4f));

    Build(author);
    EXPECT_EQ(combiner->CombinedRenderer()->SharedMesh(), mesh);
    EXPECT_FALSE(combiner->inputRenderers[0]->IsEnabled());

    combiner->preserveSourceMaterials = false;
    combiner->CombineNow();
    // The first merge had switched these inputs off, yet all three are merged again: only a
    // renderer the author disabled is left out.
    EXPECT_THAT(Combined().subMeshes, ElementsAre(SizeIs(9)));

    combiner->outputMaterial = nullptr;
    combiner->CombineNow();
    EXPECT_THAT(TakeProblems(), ElementsAre("[GPUTerrainRendererCombiner] 'Props' has no output material assigned."));
    EXPECT_FALSE(combiner->CombinedRenderer());
    // `HasCombined` stays true after the failed attempt, so it does not promise a renderer.
    EXPECT_TRUE(combiner->HasCombined());
    EXPECT_TRUE(combiner->inputRenderers[0]->IsEnabled());
    EXPECT_FALSE(combiner->inputRenderers[3]->IsEnabled());
}

TEST_F(MergingTest, ACopyOfACombinedCombinerStartsAfreshAndLeavesTheOriginalAlone) {
    Build([&] {
        AddCombiner();
        AddProp(1, SceneryMaterial());
        // As a child the prop is copied along with the combiner, so the copy has an input of its
        // own to switch.
        combiner->inputRenderers[0]->transform().SetParent(&combiner->transform());
    });
    const Handle<MeshRenderer> merged = combiner->CombinedRenderer();
    ASSERT_TRUE(merged);
    // The original is merged at this point, so its combined child and its disabled input must not
    // pass for the copy's own work.
    const auto copy = Instantiate(combiner);
    Step();
    EXPECT_FALSE(copy->HasCombined());
    EXPECT_TRUE(copy->IsReady());
    EXPECT_FALSE(copy->transform().Find(copy->combinedObjectName));
    EXPECT_TRUE(copy->inputRenderers[0]->IsEnabled());

    copy->CombineNow();
    EXPECT_TRUE(copy->CombinedRenderer());
    EXPECT_FALSE(copy->inputRenderers[0]->IsEnabled());
    copy->SetEnabled(false);
    EXPECT_TRUE(copy->inputRenderers[0]->IsEnabled());
    EXPECT_EQ(combiner->CombinedRenderer(), merged);
    EXPECT_TRUE(merged->SharedMesh());
    EXPECT_FALSE(combiner->inputRenderers[0]->IsEnabled());
}

TEST_F(MergingTest, TheCombinerDoesNotAdoptMaterialsThatDiedWithTheirScene) {
    for (int load = 0; load < 2; ++load) {
        Build([&] {
            AddCombiner();
            combiner->preserveSourceMaterials = true;
            // Made per scene and not through `Resources::Shared`, so the first load's material is
            // gone when the second load looks for a merge to adopt.
            AddProp(0, Create<Material>("Standard/Lit"));
        });
        EXPECT_TRUE(combiner->CombinedRenderer()->SharedMaterial());
    }
}

TEST_F(MergingTest, TheCombinerCompactsTo16BitsWhenTheUsedVerticesFitAndBakesADefaultColour) {
    // At three vertices a triangle, 21845 triangles use 65535 vertices and fit 16 bits; 21846 use
    // 65538 and do not.
    struct Case {
        bool preserveSourceMaterials;
        int triangles;
        IndexFormat format;
    };
    // Keeping the materials compacts nothing: the sources' whole meshes count.
    for (const auto& [preserve, triangles, format] : {Case{false, 21845, IndexFormat::UInt16},
                                                      {false, 21846, IndexFormat::UInt32},
                                                      {true, 100, IndexFormat::UInt32}}) {
        Build([&, preserve = preserve, count = static_cast<size_t>(triangles)] {
            AddCombiner();
            combiner->useRuntimeCache = false;
            combiner->preserveSourceMaterials = preserve;
            combiner->vertexColorTexture = TwoTexels();
            combiner->defaultVertexColor = kRightTexel;
            MeshData data = Marker(30000);
            // Only the index list is cut. All 90000 vertices stay in the mesh, so used and present
            // vertices differ.
            data.Triangles().resize(3 * count);
            AddProp(0, Material::Default(), std::move(data));
        });
        // The markers have no UVs to sample the texture with, hence the default colour.
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("90000 vertices -- baking default color instead.")));
        EXPECT_EQ(Combined().indexFormat, format);
        EXPECT_THAT(Combined().colors, testing::AllOf(SizeIs(3 * triangles), Each(kRightTexel)));
    }
}

using CableTest = EngineTest;

TEST_F(CableTest, SagsFacesOutwardsAndIsRebuiltOnlyWhenSomethingMoves) {
    const Handle<Transform> from = &SceneObject::Create("From")->transform();
    const Handle<Transform> to = &SceneObject::Create("To")->transform();
    to->SetPosition({0, 0, 1.2f});
    const auto cable = Spawn<CableMeshGenerator>("Cable", [&](CableMeshGenerator& authored) {
        authored.cablePoints = {from, to};
        authored.sagAmplitude = 0.09f;
        authored.updateAtRuntime = true;
    });
    const Handle<Mesh> mesh = cable->GetComponent<MeshFilter>()->sharedMesh;
    // This refers to the mesh's own data, so it shows each rebuild in place. It must not be read
    // once the mesh is destroyed at the end.
    const MeshData& tube = mesh->Data();
    // Three segments make four rings. The 48 triangles are 3 segments times 8 sides times 2, so
    // the ninth vertex of a ring closes its seam and the ends have no caps.
    ASSERT_THAT(tube.positions, SizeIs(4 * 9));
    EXPECT_EQ(tube.IndexCount(), 48 * 3);
    // Stepping back along the normal by the radius gives the centre of the second ring. A third of
    // the way along, the parabola sags 4 * 1/3 * 2/3 * 0.09 = 0.08.
    EXPECT_THAT(tube.positions[9] - tube.normals[9] * cable->radius, IsNear(Vec3(0, -0.08f, 0.4f), 1e-5f));
    MeshData faces = tube;
    // Normals recomputed from the winding must agree with the stored ones, or the faces would
    // point inwards.
    faces.RecalculateNormals();
    for (size_t i = 0; i < tube.normals.size(); ++i) EXPECT_GT(dot(faces.normals[i], tube.normals[i]), 0.8f);

    const uint32_t version = mesh->Version();
    Step(2);
    EXPECT_EQ(mesh->Version(), version);
    to->SetPosition({0, 0, 0.3f});
    Step();
    EXPECT_THAT(tube.positions, SizeIs(3 * 9));
    DestroyImmediate(Handle(&to->object()));
    Step();
    EXPECT_THAT(tube.positions, IsEmpty());

    cable->SetEnabled(false);
    Step();
    EXPECT_FALSE(mesh);
}

TEST_F(CableTest, ACopyOfALiveCableBuildsItsOwnMeshAndGivesBackTheAuthoredOne) {
    const Handle<Transform> to = &SceneObject::Create("To")->transform();
    to->SetPosition({0, 0, 2});
    const Handle<Mesh> authored =
        Resources::Shared<Mesh>("Authored", [] { return Create<Mesh>(MeshData(), "Authored"); });
    const auto cable = Spawn<CableMeshGenerator>("Cable", [&](CableMeshGenerator& generator) {
        generator.object().AddComponent<MeshFilter>()->sharedMesh = authored;
        generator.cablePoints = {Handle(&generator.transform()), to};
    });
    // The filter shows the cable's generated mesh now. The copy must not take that for the
    // authored one, or it would give back the wrong mesh when disabled.
    const auto copy = Instantiate(cable);
    const auto shown = [](const Handle<CableMeshGenerator>& generator) {
        return generator->GetComponent<MeshFilter>()->sharedMesh;
    };
    EXPECT_NE(shown(copy), shown(cable));
    EXPECT_NE(shown(copy), authored);
    // The authored mesh is empty, so vertices here prove that the copy built its own.
    EXPECT_GT(shown(copy)->VertexCount(), 0);

    cable->SetEnabled(false);
    copy->SetEnabled(false);
    EXPECT_EQ(shown(cable), authored);
    EXPECT_EQ(shown(copy), authored);
}

}  // namespace
}  // namespace vantrel::Dorvan
