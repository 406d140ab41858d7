/*
 * Grows grass on a small generated terrain and reads the GPU buffers back to check it. Sowing
 * fills a source buffer per volume, and culling for a camera then fills the visible buffer from
 * it, so the tests compare the two. One group runs in play and the other while authoring, because
 * they differ in when a moved volume causes grass to be sown again.
 */
#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/scatter/GrassField.h"
#include "dorvan/terrain/TerrainTest.h"

namespace vantrel::Dorvan {
namespace {

using GrassData = GPUTerrainGrassSystem::GrassData;

// The terrain fixture is a parameter so that both modes share the same scene. Inherited members
// need `this->` because the base depends on that parameter.
template <class Fixture>
class WithGrass : public Fixture {
protected:
    /// Gives the terrain full grass over x from 0 to 20 and z from 40 to 60.
    void AddGrass() {
        grass = AddGrassField(*this->rig.generator);
        grass->spacing = 0.5f;
        grass->cullNoiseThreshold = 0;
        volume = GPUTerrainDensityVolume::CreateUnder(grass->object(), "Volume", {{10, 0, 50}, {10, 1, 10}});
        volume->baseInfluence = 1;
    }

    /// Builds level ground with that grass, after `author` has had its say.
    void Grow(const std::function<void()>& author = [] {}) {
        this->Build([&] {
            this->AddStamp(Fixture::Level(0));
            // The grass has to exist before `author` runs, since the callers change its settings
            // and its volume there.
            AddGrass();
            author();
        });
        this->Step();
    }

    const GPUTerrainGrassSystem::GrassBatch& Batch() const { return grass->Batches().at(0); }

    static std::vector<GrassData> Read(const ComputeBuffer& records, const ComputeBuffer& arguments) {
        // The second argument of an indirect draw is the instance count; records beyond it hold no
        // valid blades.
        return records.GetData<GrassData>(arguments.GetData<uint32_t>()[1]);
    }
    std::vector<GrassData> Sown() const { return Read(*Batch().sourceBuffer, *Batch().sourceArgsBuffer); }
    std::vector<GrassData> Visible() const { return Read(*Batch().visibleBuffer, *Batch().argsBuffer); }

    Handle<GPUTerrainGrassSystem> grass;
    Handle<GPUTerrainDensityVolume> volume;
};
using GrassTest = WithGrass<TerrainTest>;
using GrassAuthoringTest = WithGrass<TerrainAuthoringTest>;

TEST_F(GrassTest, EveryCellGrowsABladeUpToTheCapacity) {
    Grow([&] {
        SceneObject::Create("No collider", Handle(&grass->transform()))->AddComponent<GPUTerrainDensityVolume>();
    });
    // The added volume has no collider, but still gets a batch of the smallest capacity, 64.
    EXPECT_EQ(grass->Batches().at(1).instanceCount, 64);
    EXPECT_EQ(Batch().instanceCount, 1921);
    // 20 by 20 units at a spacing of 0.5 make 40 * 40 = 1600 cells. The capacity of 1921 leaves
    // some room above that.
    EXPECT_EQ(Sown().size(), 1600U);

    grass->maxInstancesPerVolume = 10;
    grass->GenerateGrass();
    // The limit of 10 is raised to the minimum of 64, and sowing stops there although 1600 cells
    // want a blade.
    EXPECT_EQ(Batch().instanceCount, 64);
    EXPECT_EQ(Batch().sourceBuffer->CounterValue(), 64U);
}

TEST_F(GrassTest, BladesStandOnTheGroundAndKeepOffMasksAndSlopes) {
    Grow([&] {
        // Level up to x = 12, then a slope of 2 until the clamp ends it at x = 16. The check below
        // stays 0.2 inside both edges.
        AddStamp([](float x, float) { return Clamp(2 * (x - 12), 0, 8); });
        AddDisc(rig.detailPass->alphaChannel, {5, 50}, 8);
        volume->influenceAlpha = -2;
    });
    const std::vector<GrassData> sown = Sown();
    // The loop would pass on an empty list, so enough blades must remain beside the disc and the
    // slope.
    EXPECT_GT(sown.size(), 800U);
    for (const GrassData& blade : sown) {
        const Vec3 root = blade.position;
        ASSERT_NEAR(root.y, HeightAt(root.x, root.z), 0.001f);
        ASSERT_GT(Distance(Vec2(root.x, root.z), Vec2(5, 50)), 3.8f);
        ASSERT_FALSE(root.x > 12.2f && root.x < 15.8f) << root.x;
        // Roots stand up to 8 high while the volume reaches only 1, so the height is left out of
        // the test.
        ASSERT_TRUE(volume->GetWorldBounds().Contains({root.x, 0, root.z}));
    }
}

TEST_F(GrassTest, ACameraDrawsWhatIsInItsViewAndReach) {
    Grow([&] {
        grass->drawDistance = 8;
        grass->fadeRange = 2;
    });
    const Vec3 eye(10, 1, 45);
    const Handle<Camera> camera = AddCamera(eye, {10, 0, 55});
    Step();

    // Counts the sown blades within 8 + 2 = 10 units whose box touches the view. The visible count
    // must lie between the results for bare roots and for boxes with a half size of 1.5, which
    // leaves room for the size of the blades.
    const auto countSown = [&](float margin) {
        return std::ranges::count_if(Sown(), [&](const GrassData& blade) {
            return Distance(blade.position, eye) <= 10 &&
                   camera->WorldFrustum().Intersects({blade.position, Vec3(margin)});
        });
    };
    EXPECT_GT(countSown(0), 100);
    EXPECT_GE(std::ssize(Visible()), countSown(0));
    EXPECT_LE(std::ssize(Visible()), countSown(1.5f));

    const auto culls = [&] {
        Step();
        return Graphics::Stats().dispatches > 0;
    };
    EXPECT_TRUE(culls());
    camera->cameraType = CameraType::Reflection;
    EXPECT_FALSE(culls());
    // Restored first, so that distance alone explains the next result.
    camera->cameraType = CameraType::Game;
    // The volume starts at z = 40, 11 units away and just beyond the reach of 10.
    camera->transform().SetPosition({10, 1, 29});
    EXPECT_FALSE(culls());
}

TEST_F(GrassTest, GrassShowsOnScreenAndMovesOnlyInTheWind) {
    // Without a mesh of its own the grass must still be drawn, or the picture would not change
    // below.
    Grow([&] { grass->instanceMesh = nullptr; });
    AddCamera({10, 2, 38}, {10, 0, 50});
    const auto changesOverTime = [&] {
        const Bitmap before = Graphics::CaptureScreen();
        Step(2, 0.2);
        return Graphics::CaptureScreen() != before;
    };
    EXPECT_TRUE(changesOverTime());
    // Both settings have to be zero before the picture holds still.
    grass->windStrength = 0;
    grass->lightColor.a = 0;
    EXPECT_FALSE(changesOverTime());
}

TEST_F(GrassTest, InPlayOnlyMovingTheWholeSystemSowsAgain) {
    Grow();
    volume->transform().SetPosition({10, 0, 60});
    Step();
    // The moved volume is ignored for now, and the batch keeps its old place.
    EXPECT_EQ(Batch().worldBounds.center.z, 50);
    grass->transform().SetLocalPosition(kForward);
    Step();
    // The volume hangs below the grass object, so its pending move to 60 and the shift by 1 take
    // effect together.
    EXPECT_EQ(Batch().worldBounds.center.z, 61);

    grass->SetEnabled(false);
    EXPECT_TRUE(grass->Batches().empty());
}

TEST_F(GrassAuthoringTest, MovingAVolumeSowsAgain) {
    Grow();
    // While authoring, sowing is postponed, so nothing exists until the pending work has run.
    EXPECT_TRUE(grass->Batches().empty());
    RunPending();
    Step();
    EXPECT_EQ(Batch().worldBounds.center.z, 50);
    volume->transform().SetPosition({10, 0, 60});
    Step();
    EXPECT_EQ(Batch().worldBounds.center.z, 60);
}

}  // namespace
}  // namespace vantrel::Dorvan
