#include "CarFixture.h"
#include "game/car/ArcadeDamageSystem.h"

namespace vantrel {
namespace {

class DentTest : public CarFixture {
protected:
    static const std::vector<Vec3>& Shell(const Car& of) {
        return of.damageSystem->ObjectMeshFilters[0]->sharedMesh->Data().positions;
    }

    /// The largest move of a vertex from where the template has it.
    Vec3 DeepestDent() const {
        Vec3 deepest;
        for (size_t i = 0; i < Shell(*car).size(); ++i) {
            const Vec3 dent = Shell(*car)[i] - Shell(*prefab)[i];
            if (Length(dent) > Length(deepest)) deepest = dent;
        }
        return deepest;
    }
};

// At 18 m/s the springs take most of the fall, and the hull meets the ground over a few steps whose impulses only
// together pass the threshold.
TEST_F(DentTest, OnlyAHardLandingAfterTheLaunchDentsAndAlwaysInwards) {
    struct Case {
        bool launched;
        float fallSpeed;
        float pitch;  ///< positive is nose down
        bool dents;
    };
    prefab->aeroFactor = 0;
    for (const auto& [launched, fallSpeed, pitch, dents] :
         {Case{false, 25, 10, false}, Case{true, 8, 10, false}, Case{true, 18, -5, true}, Case{true, 18, 10, true},
          Case{true, 25, 10, true}}) {
        // The heights make the hull strike at every moment within a step.
        for (float height = 2; height < 2.5f; height += 0.05f) {
            SCOPED_TRACE(fmt::format("{} m/s at {} degrees from {} m", fallSpeed, pitch, height));
            AddCar({0, height, 20}, Euler(pitch, 0, 0));
            car->damageSystem->damageEnabled = launched;
            car->rb->SetLinearVelocity({0, -fallSpeed, 20});
            StepSeconds(0.5);
            if (dents) {
                EXPECT_GT(DeepestDent().y, 0.08f);
            } else {
                EXPECT_EQ(DeepestDent(), kZero);
            }
        }
    }
}

TEST_F(DentTest, DentsAreLimitedInDepthReachAndNumberAndCanBeUndone) {
    AddCar({0, 50, 0}, Euler(0, 90, 0));
    Step();
    ArcadeDamageSystem& damage = *car->damageSystem;
    const Vec3 nose(0, 0.2f, 1.8f);
    const auto strike = [&] { damage.ApplyGlobalDeformation(car->transform().TransformPoint(nose), kLeft, 1); };
    strike();
    EXPECT_THAT(DeepestDent(), IsNear(Vec3(0, 0, -0.2f), 0.04f));

    for (int i = 0; i < 10; ++i) strike();
    const std::vector<Vec3> battered = Shell(*car);
    strike();
    EXPECT_EQ(Shell(*car), battered);
    EXPECT_LE(Length(DeepestDent()), 0.2001f);
    for (size_t i = 0; i < battered.size(); ++i) {
        const Vec3& original = Shell(*prefab)[i];
        EXPECT_TRUE(battered[i] == original || Distance(original, nose) <= 0.5f);
    }

    damage.ResetDeformation();
    EXPECT_EQ(DeepestDent(), kZero);
    strike();
    EXPECT_NE(DeepestDent(), kZero);
}

}  // namespace
}  // namespace vantrel
