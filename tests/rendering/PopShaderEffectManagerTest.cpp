/*
 * Checks what the pop manager and the tail controller hand to shaders, by reading back global
 * arrays and a renderer's properties. The pop tests share the one manager that GetOrCreate
 * returns: they start pops, advance time and look at the slots. One test reads rendered pixels
 * instead, to see that a material has to opt in.
 */
#include "rendering/PopShaderEffectManager.h"
#include "rendering/TailShaderController.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

class PopTest : public GraphicsTest {
protected:
    static PopShaderEffectManager& Pops() { return *PopShaderEffectManager::GetOrCreate(); }
    static Vec4 Published(size_t slot) { return ShaderGlobals().GetVectorArray("_PopData").at(slot); }
    static float Strength(size_t slot) { return ShaderGlobals().GetVectorArray("_PopStrengthData").at(slot).x; }
};

TEST_F(PopTest, TheOldestInViewArePublishedAndNewerOnesTakeOver) {
    AddCamera();
    // Though it is the oldest pop, this one takes no slot: slot 0 goes to the loop's first, at z =
    // 0.
    Pops().Pop(Vec3(0, 0, -50), 1, 2, 1);
    for (int i = 0; i < 10; ++i) {
        // The last two pops start half a second late. After 1.1 seconds the first eight are gone,
        // so z = 9 moves up to slot 1 and slot 2 is cleared.
        if (i == 8) StepSeconds(0.5);
        Pops().Pop(Vec3(0, 0, i), 1, 2, 1);
    }
    Step();
    EXPECT_EQ(Published(0), Vec4(0, 0, 0, 2));
    EXPECT_EQ(Published(7), Vec4(0, 0, 7, 2));
    StepSeconds(0.6);
    EXPECT_EQ(Published(1), Vec4(0, 0, 9, 2));
    EXPECT_EQ(Published(2), Vec4(0));
}

TEST_F(PopTest, RingsFromItsSignFollowsItsTargetAndLeavesWithItsManager) {
    const Handle<SceneObject> target = SceneObject::Create("Target");
    Pops().Pop(&target->transform(), 1, 3, -1);
    target->transform().SetPosition({1, 2, 3});
    StepSeconds(0.08);
    EXPECT_LT(Strength(0), -0.2f);
    // Without its target the pop stays where it last followed it, while its strength swings to the
    // other sign.
    DestroyImmediate(target);
    StepSeconds(0.16);
    EXPECT_GT(Strength(0), 0.05f);
    EXPECT_EQ(Published(0), Vec4(1, 2, 3, 3));

    const Handle<PopShaderEffectManager> duplicate = Spawn<PopShaderEffectManager>("Duplicate");
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Published(0), Vec4(1, 2, 3, 3));
    DestroyImmediate(Handle(&Pops().object()));
    EXPECT_EQ(Strength(0), 0);
}

TEST_F(PopTest, BulgesALitSurfaceThatAsksForIt) {
    AddCamera();
    const Handle<Material> material = Create<Material>("Standard/Lit");
    material->SetFloat("_FlashAmount", 1);
    AddQuad(material);
    Pops().Pop(kZero, 3, 3, 1);
    StepSeconds(0.08);
    const Vec3 besideTheEdge(1.4f, 0, 0);
    EXPECT_LT(ColorAt(besideTheEdge).r, 0.1f);
    material->EnableKeyword("_POP");
    EXPECT_GT(ColorAt(besideTheEdge).r, 0.9f);
}

TEST_F(PopTest, ATailPublishesItsFirstEightLinksAndKeepsALostOne) {
    const Handle<MeshRenderer> renderer = AddQuad(Unlit(kRed));
    const Handle<TailShaderController> tail = renderer->object().AddComponent<TailShaderController>();
    for (int i = 0; i < 12; ++i) {
        tail->tailChain.emplace_back(&SceneObject::Create("Link")->transform());
        tail->tailChain.back()->SetPositionAndRotation(Vec3(i, 1, 0), Euler(0, 180, 0));
    }
    Step();
    // The step before has published link 7, the last of the eight, so there is a position to keep.
    DestroyImmediate(tail->tailChain[7]);
    Step();
    EXPECT_EQ(renderer->properties.GetInt("_ChainLength"), 8);
    EXPECT_EQ(renderer->properties.GetVectorArray("_Positions").back(), Vec4(7, 1, 0, 0));
    // Half a turn about y is the quaternion (0, 1, 0, 0); the tolerance absorbs rounding.
    EXPECT_THAT(renderer->properties.GetVectorArray("_Rotations").front(), IsNear(Vec4(0, 1, 0, 0), 1e-5f));
}

}  // namespace
}  // namespace vantrel
