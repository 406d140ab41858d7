#include "dorvan/surface/SurfaceEvents.h"
#include "dorvan/surface/SurfaceManager.h"
#include "dorvan/surface/TerrainContactFXLayer.h"
#include "dorvan/surface/TerrainSurfaceVolume.h"
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace vantrel::Dorvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The terrain has not been generated, so its detail is (0, 0, 0, 1) everywhere.
class SurfaceRoutingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ground = Spawn<BoxCollider>("terrain");
        terrain = ground->object().AddComponent<TerrainSurfaceDefinition>();
        terrain->surfaceQuery = ground->object().AddComponent<GPUTerrainSurfaceQuery>();
    }

    /// The surfaces that one contact raises.
    std::vector<std::string> Touch(const Handle<Collider>& collider, const Vec3& point = kZero) {
        std::vector<std::string> tags;
        const Subscription listener = SurfaceEvents::OnContact.Listen([&](const SurfaceContactEvent& event) {
            tags.push_back(event.SurfaceTag);
            last = event;
        });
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
    EXPECT_THAT(Touch(pond), IsEmpty());
}

TEST_F(SurfaceRoutingTest, TheTerrainRaisesTheLayersThatArePresent) {
    ground->object().tag = "Ground";
    terrain->globalLayers = {{.surfaceTag = "Absent", .influenceRed = 1},
                             {.surfaceTag = "Trace", .baseInfluence = 0.01f},
                             {.surfaceTag = "", .baseInfluence = 1},
                             {.surfaceTag = "Grass", .baseInfluence = 0.5f, .influenceAlpha = 2}};
    EXPECT_THAT(Touch(ground), ElementsAre("Grass"));
    EXPECT_EQ(last.Intensity, 2.5f);
    EXPECT_EQ(last.Normal, kUp);

    terrain->surfaceQuery = nullptr;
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
    EXPECT_THAT(Touch(ground, kRight), ElementsAre("High"));
}

TEST_F(SurfaceRoutingTest, AContactLayerEmitsForItsOwnCollidersAtAClampedIntensity) {
    const Handle<ParticleSystem> dust = Spawn<ParticleSystem>("dust");
    const auto layer = dust->object().AddComponent<TerrainContactFXLayer>();
    layer->terrainCollider = ground;
    layer->surfaceQuery = terrain->surfaceQuery;
    layer->influenceAlpha = 3;
    layer->additionalColliders = {Spawn<BoxCollider>("road")};
    layer->additionalColliderIntensity = 0.5f;

    const Vec3 velocity{0, 0, 4.2f};
    layer->OnContact(ground, kZero, velocity);
    layer->OnContact(layer->additionalColliders.front(), kRight, velocity);
    layer->OnContact(Spawn<BoxCollider>("rock"), kLeft, velocity);
    Step(2, 0.1);
    ASSERT_EQ(dust->Particles().size(), 6U);
    EXPECT_EQ(dust->Particles()[3].position, kZero);
    EXPECT_EQ(dust->Particles()[4].position, kRight);
}

}  // namespace
}  // namespace vantrel::Dorvan
