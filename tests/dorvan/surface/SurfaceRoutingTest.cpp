/*
 * Follows a contact from the collider it hits to the surface tags and particles it causes. Touch
 * reports one contact to SurfaceManager and records the events that SurfaceEvents raises, in their
 * order. An ordinary collider answers with its own tag, while the ground with its
 * TerrainSurfaceDefinition answers with layers weighted by the painted masks, joined by those of
 * volumes around the point. The last test bypasses this route, calls a contact layer directly and
 * counts particles.
 */
#include "dorvan/surface/SurfaceEvents.h"
#include "dorvan/surface/SurfaceManager.h"
#include "dorvan/surface/TerrainContactFXLayer.h"
#include "dorvan/surface/TerrainSurfaceVolume.h"
#include "dorvan/terrain/TerrainTest.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace vantrel::Dorvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kOnRedPatch{0, 2, 40};

/// A generated slope with a patch of the red channel. The origin lies beside it.
class SurfaceRoutingTest : public TerrainTest {
protected:
    void SetUp() override {
        TerrainTest::SetUp();
        Build([this] {
            AddStamp(Incline);
            AddDisc(rig.detailPass->redChannel, {kOnRedPatch.x, kOnRedPatch.z}, 8);
        });
        ground = Spawn<BoxCollider>("terrain");
        terrain = ground->object().AddComponent<TerrainSurfaceDefinition>();
        terrain->surfaceQuery = rig.surfaceQuery;
    }

    /// The surfaces that one contact raises.
    std::vector<std::string> Touch(const Handle<Collider>& collider, const Vec3& point = kZero) {
        std::vector<std::string> tags;
        const Subscription listener = SurfaceEvents::OnContact.Listen([&](const SurfaceContactEvent& event) {
            tags.push_back(event.SurfaceTag);
            // Holds the last event raised. It is not reset, so after a contact that raises nothing
            // it still shows an earlier one.
            last = event;
        });
        // The reported normal points sideways, so a result tells whether it was passed through, as
        // for the pond, or replaced by the terrain's own.
        SurfaceManager::ReportContact(collider, point, kForward, kLeft);
        return tags;
    }

    static Handle<TerrainSurfaceVolume> SpawnVolume(const std::string& tag, int priority) {
        return Spawn<TerrainSurfaceVolume>(tag, [&](TerrainSurfaceVolume& volume) {
            volume.priority = priority;
            volume.layers = {{.surfaceTag = tag, .baseInfluence = 1}};
        });
    }

    Handle<Collider> ground;
    Handle<TerrainSurfaceDefinition> terrain;
    SurfaceContactEvent last;
};

TEST_F(SurfaceRoutingTest, AnOrdinaryColliderIsTheSurfaceOfItsTag) {
    const Handle<Collider> pond = Spawn<BoxCollider>("pond");
    EXPECT_THAT(Touch(pond), IsEmpty());
    Touch(ground);

    pond->object().tag = "Water";
    EXPECT_THAT(Touch(pond), ElementsAre("Water"));
    EXPECT_EQ(last.Intensity, 1);
    EXPECT_EQ(last.Normal, kLeft);

    DestroyImmediate(pond);
    // The handle now refers to a destroyed collider, which has to count as no surface.
    EXPECT_THAT(Touch(pond), IsEmpty());
}

TEST_F(SurfaceRoutingTest, TheTerrainRaisesTheLayersThatArePresent) {
    ground->object().tag = "Ground";
    terrain->globalLayers = {{.surfaceTag = "Mud", .influenceRed = 1},
                             {.surfaceTag = "Moss", .influenceGreen = 1},
                             {.surfaceTag = "Trace", .baseInfluence = 0.01f},
                             {.surfaceTag = "", .baseInfluence = 1},
                             {.surfaceTag = "Verge", .influenceAlpha = 2.5f}};
    // The masks on the patch are (1, 0, 0, 0), so Mud gets 1 while Moss and Verge get 0. A base
    // influence of 0.01 is too weak to raise Trace, and the layer with an empty tag is left out.
    // The collider's own tag is not raised either.
    EXPECT_THAT(Touch(ground, kOnRedPatch), ElementsAre("Mud"));
    EXPECT_NEAR(last.Intensity, 1, 0.01f);
    EXPECT_THAT(last.Normal, IsNear(Normalized(Vec3(-0.2f, 1, -0.05f)), 0.03f));

    EXPECT_THAT(Touch(ground), ElementsAre("Verge")) << "beside the terrain only the alpha channel is set";
    // 2.5 * 1 = 2.5: the intensity of a layer is not cut to 1.
    EXPECT_EQ(last.Intensity, 2.5f);
    EXPECT_EQ(last.Normal, kUp);

    terrain->surfaceQuery = nullptr;
    // Without a query the ground stays silent and does not fall back to its collider's tag.
    EXPECT_THAT(Touch(ground), IsEmpty());
}

TEST_F(SurfaceRoutingTest, VolumesAddTheirLayersByPriorityWhereverTheyAreMoved) {
    const Handle<TerrainSurfaceVolume> low = SpawnVolume("Low", 1);
    const Handle<TerrainSurfaceVolume> high = SpawnVolume("High", 5);
    EXPECT_THAT(Touch(ground), ElementsAre("Low", "High"));
    EXPECT_THAT(Touch(ground), ElementsAre("High", "Low"));

    high->transform().SetPosition({26, 0, 0});
    EXPECT_THAT(Touch(ground), ElementsAre("Low"));
    low->SetEnabled(false);
    // From its centre at x = 26 the volume reaches the contact at x = 1 but not the one at x = 0,
    // so its half width is at least 25 and less than 26.
    EXPECT_THAT(Touch(ground, kRight), ElementsAre("High"));
}

TEST_F(SurfaceRoutingTest, AContactLayerEmitsOnItsOwnCollidersButNotUnderWater) {
    const Handle<ParticleSystem> dust = Spawn<ParticleSystem>("dust");
    const auto layer = dust->object().AddComponent<TerrainContactFXLayer>();
    layer->terrainCollider = ground;
    layer->surfaceQuery = terrain->surfaceQuery;
    layer->influenceRed = 3;
    layer->waterChannel = TerrainContactFXLayer::FXChannel::Red;
    layer->additionalColliders = {Spawn<BoxCollider>("road")};
    layer->additionalColliderIntensity = 0.5f;

    const Vec3 velocity{0, 0, 4.2f};
    layer->OnContact(ground, kOnRedPatch, velocity);
    // Red also serves as the water channel, so one unit below the patch this contact is under
    // water and emits nothing.
    layer->OnContact(ground, kOnRedPatch + kDown, velocity);
    layer->OnContact(layer->additionalColliders.front(), kRight, velocity);
    layer->OnContact(Spawn<BoxCollider>("rock"), kLeft, velocity);
    Step(2, 0.1);
    // The patch gives 4.2 cut to 4 and the road 4.2 * 0.5 = 2.1 cut to 2. The influence of 3 does
    // not triple the first count, and the unlisted rock adds nothing.
    ASSERT_EQ(dust->Particles().size(), 6U);
    EXPECT_EQ(dust->Particles()[3].position, kOnRedPatch);
    EXPECT_EQ(dust->Particles()[4].position, kRight);
}

}  // namespace
}  // namespace vantrel::Dorvan
