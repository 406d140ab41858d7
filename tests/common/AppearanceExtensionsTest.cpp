/*
 * Checks the helpers that fade, tint and swap what is seen or heard. The tween tests start a fade,
 * step frames and compare the values reached, while the colour and material tests look at the
 * result straight away. Expected values follow from the start values set here or, for the lens,
 * from the camera's default.
 */
#include "common/AppearanceExtensions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Extensions;

using AppearanceExtensionsTest = EngineTest;

// Each case is looked at twice: before a frame has passed, which shows what the call itself
// switches, and after the fade. Fading in an inactive group starts from 0 instead of its 0.3 and
// blocks raycasts at once, but allows interaction only at the end. The full fade leaves
// `interactable` as it was.
TEST_F(AppearanceExtensionsTest, FadesSwitchInputAtTheirStartOrTheirEnd) {
    using Look = std::tuple<float, bool, bool>;  // alpha, interactable, blocksRaycasts
    const struct {
        bool active;
        Tween (*fade)(CanvasGroup&);
        Look atOnce, atEnd;
    } cases[] = {
        {false, [](CanvasGroup& g) { return FadeInAndEnableInteractable(g); }, {0, false, true}, {1, true, true}},
        {true,
         [](CanvasGroup& g) { return DoToggleFadeAndInteractableTween(g, true); },
         {0.3f, true, true},
         {1, true, true}},
        {true,
         [](CanvasGroup& g) { return FadeOutAndDisableInteractable(g); },
         {0.3f, false, false},
         {0.5f, false, false}},
        {true,
         [](CanvasGroup& g) { return DoToggleFadeAndInteractableTween(g, false); },
         {0.3f, false, false},
         {0, false, false}},
        {true, [](CanvasGroup& g) { return DoFullFadeTween(g, false); }, {0.3f, true, false}, {0, true, false}},
    };
    for (const auto& [active, fade, atOnce, atEnd] : cases) {
        const Handle<CanvasGroup> group = Spawn<CanvasGroup>("Group");
        const auto look = [&] { return Look(group->alpha, group->interactable, group->blocksRaycasts); };
        group->alpha = 0.3f;
        // Starts out false so that the first two cases can show it being switched on.
        group->blocksRaycasts = false;
        group->object().SetActive(active);
        fade(*group).OnComplete([] {});  // a caller's callback must not displace the fade's own
        EXPECT_EQ(look(), atOnce);
        Step(30);
        EXPECT_EQ(look(), atEnd);
        // The first case must have activated its group, and a fade to 0 must not deactivate one.
        EXPECT_TRUE(group->object().IsActiveSelf());
    }
}

TEST_F(AppearanceExtensionsTest, PitchColourAndLensAreTweened) {
    const Handle<AudioSource> source = Spawn<AudioSource>("Source");
    source->pitch = 1.2f;
    const Owned<Material> material = CreateOwned<Material>("Standard/Lit");
    material->SetColor("_Color", kWhite);
    SetAlpha(*material, 0.5f);
    const Handle<VirtualCamera> camera = Spawn<VirtualCamera>("View");

    FadePitchToValuePercentage(*source, 0.5f);
    DoFade(*material, {1, 0, 0, 0}, "_Color", 1);
    DoFadeFieldOfViewTween(*camera, 20, 1);
    Step(30);  // the default ease has gone three quarters of the way
    // The target is a share of the current pitch: half of 1.2 is 0.6, and three quarters of the
    // way from 1.2 to 0.6 is 0.75.
    EXPECT_NEAR(source->pitch, 0.75f, 1e-4);
    // Alpha is tweened with the colour: from 0.5 towards 0 leaves 0.125, and green and blue go
    // from 1 to 0.25.
    EXPECT_THAT(material->GetVector("_Color"), IsNear(Vec4(1, 0.25f, 0.25f, 0.125f), 1e-4f));
    // From a default of 60 towards 20, three quarters of the way is 30.
    EXPECT_NEAR(camera->lens.fieldOfView, 30, 1e-3);
}

TEST_F(AppearanceExtensionsTest, StartColoursReachInactiveDescendants) {
    const Handle<ParticleSystem> root = Spawn<ParticleSystem>("Root");
    const auto child = SceneObject::Create("Child", Handle(&root->object()))->AddComponent<ParticleSystem>();
    // Deactivated before the call, so a search limited to active objects would miss the child.
    child->object().SetActive(false);
    SetStartColorToMeAndChildren(*root, kBlack);
    for (const auto& system : {root, child})
        EXPECT_EQ(std::pair(system->startColor.min, system->startColor.max), std::pair(kBlack, kBlack));
}

TEST_F(AppearanceExtensionsTest, MaterialSlots) {
    const Owned<Material> paint = CreateOwned<Material>("Standard/Lit", "Paint");
    const Handle<MeshRenderer> renderer = Spawn<MeshRenderer>("Shape");
    renderer->sharedMaterials.assign(3, Material::Default());
    SetSharedMaterial(*renderer, paint, 2);
    // Three slots make 2 the last valid index, so this and -1 test both sides of the range.
    EXPECT_THROW(SetSharedMaterial(*renderer, paint, 3), std::out_of_range);
    EXPECT_THROW(RemoveMaterialAtIndex(*renderer, -1), std::out_of_range);

    RemoveMaterial(*renderer, paint);
    ASSERT_EQ(renderer->sharedMaterials.size(), 3) << "the shared material is not the renderer's own";
    // Passing the renderer's own instance does remove a slot, unlike the shared material above.
    // The later slot moves down, so removing index 0 next leaves what was in slot 2.
    RemoveMaterial(*renderer, renderer->MaterialInstance(1));
    RemoveMaterialAtIndex(*renderer, 0);
    ASSERT_EQ(renderer->sharedMaterials.size(), 1);
    // The remaining material is a copy of the paint, although only slot 1's instance was asked for
    // here.
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "Paint (Instance)");
}

}  // namespace
}  // namespace vantrel
