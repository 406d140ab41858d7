/*
 * Checks how authored colours, floats and textures become shader properties. The global component
 * publishes its values when it is spawned and hands them to a compute shader by PushToCompute. The
 * local component writes to the property blocks of its target renderers instead, under names
 * without the global prefix.
 */
#include "dorvan/terrain/GlobalShaderVariables.h"
#include "dorvan/terrain/LocalShaderVariables.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vantrel::Dorvan {
namespace {

using testing::ElementsAre;
using ShaderVariablesTest = EngineTest;

TEST_F(ShaderVariablesTest, GlobalsArePublishedUnderTheirPrefixedNames) {
    const auto variables = Spawn<GlobalShaderVariables>("Palette", [](GlobalShaderVariables& authored) {
        authored.globalColors = {{"Sky", kWhite, kBlack}, {"", kWhite, kWhite}};
        authored.globalColorArrays = {{"SideColor", {kClear, kWhite}}, {"Plain", {kClear}}};
        authored.globalColorPairArrays = {{"MainColor", {{{0, 0, 0, 0.25f}, kWhite}}}, {"Plain", {{kWhite, kWhite}}}};
    });
    const PropertyBlock& globals = ShaderGlobals();
    EXPECT_EQ(globals.GetColor("_GlobalSky2"), kBlack);
    // An entry with an empty name is skipped instead of being published under the bare prefix.
    EXPECT_FALSE(globals.HasProperty("_Global1"));
    // Under this name alpha is spread from 0..1 to -1..1, so clear ends in -1. The plain array
    // below keeps its 0.
    EXPECT_THAT(globals.GetVectorArray("_GlobalSideColor"), ElementsAre(Vec4(0, 0, 0, -1), Vec4(1)));
    // Both lists have an entry of this name. The single colours win over the pair, whose white
    // does not appear.
    EXPECT_THAT(globals.GetVectorArray("_GlobalPlain"), ElementsAre(Vec4(0)));
    // The colour lies midway between black and white, and the alpha comes from the first of the
    // pair: 2 * 0.25 - 1 = -0.5.
    EXPECT_THAT(globals.GetVectorArray("_GlobalMainColor"), ElementsAre(Vec4(0.5f, 0.5f, 0.5f, -0.5f)));
    EXPECT_TRUE(variables->globalColorPairArrays.empty());
}

TEST_F(ShaderVariablesTest, APushPadsFloatArraysAndRefreshesGrownColourArrays) {
    const auto variables = Spawn<GlobalShaderVariables>("Palette", [](GlobalShaderVariables& authored) {
        authored.globalFloatArrays = {{"Stops", {1, 2}}};
        authored.globalColorArrays = {{"Tints", {kBlack}}};
    });
    const Handle<ComputeShader> shader = ComputeShader::Find("Dorvan/TerrainBaker");
    // The array grows after it was first published, so the push has to renew the global copy too.
    variables->globalColorArrays[0].colors.push_back(kWhite);
    variables->PushToCompute(shader);
    // For a compute shader each float takes a slot of four, filled up with zeros. The globals keep
    // the plain list.
    EXPECT_THAT(shader->GetFloatArray("_GlobalStops"), ElementsAre(1, 0, 0, 0, 2, 0, 0, 0));
    EXPECT_THAT(ShaderGlobals().GetFloatArray("_GlobalStops"), ElementsAre(1, 2));
    EXPECT_EQ(shader->GetVectorArray("_GlobalTints").size(), 2U);
    EXPECT_EQ(ShaderGlobals().GetVectorArray("_GlobalTints").size(), 2U);
}

TEST_F(ShaderVariablesTest, LocalsReplaceTheBlocksOfTheirTargets) {
    const Handle<MeshRenderer> target = Spawn<MeshRenderer>("Target");
    target->properties.SetFloat("_Old", 1);
    Spawn<LocalShaderVariables>("Locals", [&](LocalShaderVariables& authored) {
        authored.targets = {nullptr, target};
        authored.localTextures = {{"Absent", nullptr}};
        authored.localColorArrays = {{"MainColor", {kClear}}};
        authored.localColorPairArrays = {{"Band", {{kBlack, kWhite}}}};
    });
    // The block is replaced as a whole, which removes the older value. The null target and the
    // null texture are passed over.
    EXPECT_FALSE(target->properties.HasProperty("_Old") || target->properties.HasProperty("_Absent"));
    // Unlike the global of that name, the local array keeps its alpha of 0.
    EXPECT_THAT(target->properties.GetVectorArray("_MainColor"), ElementsAre(Vec4(0)));
    EXPECT_THAT(target->properties.GetVectorArray("_Band2Arr"), ElementsAre(Vec4(1)));
}

}  // namespace
}  // namespace vantrel::Dorvan
