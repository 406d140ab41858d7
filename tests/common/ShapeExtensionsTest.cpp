/*
 * Exercises the helpers for rectangles, colliders, triggers and particle effects on live scene
 * objects. The tests build a small scene, call the helpers and compare the resulting geometry or
 * event order with fixed values. The trigger and particle tests also advance time, so their
 * results depend on how far the simulation has run.
 */
#include "common/HierarchyExtensions.h"
#include "common/RectTransformExtensions.h"
#include "common/TimingExtensions.h"
#include "common/TriggerListener.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Extensions;
using testing::ElementsAre;

using ShapeExtensionsTest = EngineTest;

TEST_F(ShapeExtensionsTest, ARectsEdgesCountInwards) {
    const Handle<RectTransform> rect = RectTransform::CreateObject("Child", RectTransform::CreateObject("Parent"));
    AnchorToCorners(*rect);
    SetLeft(*rect, 4);
    SetRight(*rect, 10);
    SetTop(*rect, 3);
    AddTop(*rect, 5);
    // The values fit a parent 100 units square, centred on its origin: the top inset is 3 + 5 = 8,
    // the size is 100 - 4 - 10 = 86 by 100 - 8 = 92, and the right edge's middle lies at x 50 - 10
    // = 40, y (42 - 50) / 2 = -4.
    EXPECT_EQ(rect->OffsetMax(), Vec2(-10, -8));
    EXPECT_EQ(rect->Size(), Vec2(86, 92));
    EXPECT_EQ(GetRightPosition(*rect), Vec3(40, -4, 0));
}

TEST_F(ShapeExtensionsTest, ATurnedBoxColliderIsFittedToAWorldBox) {
    const Handle<SphereCollider> sphere = Spawn<SphereCollider>("Shapes");
    const Handle<BoxCollider> box = sphere->object().AddComponent<BoxCollider>();
    box->transform().SetPositionAndRotation({5, 0, 0}, Euler(0, 90, 0));
    // The bounds are meant in world space: after the quarter turn, the 6 units along world z have
    // to come from the collider's local x.
    SetBounds(*box, Bounds::CenterSize({1, 2, 3}, {2, 4, 6}));
    EXPECT_THAT(box->WorldBounds().Min(), IsNear(kZero, 1e-4f));
    EXPECT_THAT(box->WorldBounds().Max(), IsNear(Vec3(2, 4, 6), 1e-4f));
    // The order matters here: the box is listed first although the sphere was added before it.
    EXPECT_THAT(GetAllColliderComponents(box->object()), ElementsAre(box, sphere));
}

TEST_F(ShapeExtensionsTest, RelaysTellWhichTriggerABodyFallsThrough) {
    std::string path;
    // The events are static, so one subscription hears both relays and the name tells them apart.
    const Subscription entering =
        TriggerListener::onTriggerEnter.Listen([&](TriggerListener& relay, Collider&) { path += "+" + relay.Name(); });
    const Subscription leaving =
        TriggerListener::onTriggerExit.Listen([&](TriggerListener& relay, Collider&) { path += "-" + relay.Name(); });
    for (const auto& [name, height] : {std::pair("Upper", -2.0f), {"Lower", -6.0f}}) {
        const Handle<TriggerListener> relay = Spawn<TriggerListener>(name);
        relay->transform().SetPosition({0, height, 0});
        relay->object().AddComponent<BoxCollider>()->SetTrigger(true);
    }
    Spawn<Rigidbody>("Ball")->object().AddComponent<SphereCollider>();
    StepSeconds(1.5);
    EXPECT_EQ(path, "+Upper-Upper+Lower-Lower");
}

TEST_F(ShapeExtensionsTest, AnEffectLastsForItsDuration) {
    const Handle<ParticleSystem> original =
        Spawn<ParticleSystem>("Effect", [](ParticleSystem& system) { system.duration = 0.5f; });
    const Handle<ParticleSystem> effect = InstantiateParticleSystemAndDestroyAfterDone(*original, original, kUp);
    // The first check falls at 0.45 s, just short of the 0.5 s duration, and the second at 0.55 s,
    // just past it.
    StepSeconds(0.45);
    EXPECT_EQ(effect->transform().Position(), kUp);
    StepSeconds(0.1);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace vantrel
