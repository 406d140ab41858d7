#include "e2e/GameTest.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Graphics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/GameCamera.h"
#include "game/car/Car.h"
#include "game/run/FlagPole.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "rendering/scenery/Bird.h"
#include "rendering/shadows/StaticShadowMap.h"
#include "track/Track.h"

namespace vantrel {
namespace {

class FirstUniverseTest : public GameTest {
protected:
    void LaunchOn(int levelIndex, int upgrades = 10) {
        Boot(LevelEntry{.levelIndex = levelIndex}.Save(upgrades));
        Launch();
    }

    /// Sets the flying car down `x` to the right of the road's centre near `z`, rolling along it, or turned `yaw` to
    /// the right of it.
    void PutCar(float z, float x, float height = 0.8f, float yaw = 0, float speed = 20) {
        const GameManager& manager = *GameManager::Instance();
        Track& track = *manager.level->track;
        float distance = z;
        distance += z - track.TrackToWorldPoint({0, 0, distance}).z;
        const Vec3 heading = Euler(0, yaw, 0) * track.EvaluateAtDistance(distance).direction;
        manager.car->SetPositionAndRotation(track.TrackToWorldPoint({x, height, distance}), LookRotation(heading));
        manager.car->rb->SetLinearVelocity(heading * speed);
    }

    static std::size_t ParticlesOf(std::string_view name) {
        std::size_t count = 0;
        for (const auto& system : SceneManager::FindAll<ParticleSystem>()) {
            if (system->Name() == name) count += system->Particles().size();
        }
        return count;
    }

    /// Of the bottom quarter of the frame, below the car and left of the speedometer: the share that stands out from
    /// the colour most of it has, by more than a fifth of full scale in some channel.
    static float StandoutShareOfFrameBottom() {
        const Bitmap frame = Graphics::CaptureScreen();
        std::vector<Color> pixels;
        for (int y = 0; y < frame.Height() / 4; ++y) {
            for (int x = 0; x < frame.Width() * 13 / 20; ++x) pixels.push_back(frame.GetPixel(x, y));
        }
        Color usual;
        for (float Color::*channel : {&Color::r, &Color::g, &Color::b}) {
            std::vector<float> values;
            for (const Color& pixel : pixels) values.push_back(pixel.*channel);
            std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
            usual.*channel = values[values.size() / 2];
        }
        const auto standsOut = [&](const Color& pixel) {
            const Vec3 difference = glm::abs(pixel.Rgb() - usual.Rgb());
            return std::max({difference.x, difference.y, difference.z}) > 0.2f;
        };
        return static_cast<float>(std::ranges::count_if(pixels, standsOut)) / static_cast<float>(pixels.size());
    }
};

TEST_F(FirstUniverseTest, CarScaresTheBirdsAndCrossesThePondOnDryRoad) {
    LaunchOn(0);
    const auto hasFlown = [](const Handle<Bird>& bird) { return bird->hasFlown; };
    EXPECT_FALSE(std::ranges::any_of(SceneManager::FindAll<Bird>(), hasFlown));
    bool wet = false;
    WaitUntil(
        "the far bank",
        [&] {
            wet = wet || GameManager::Instance()->car->isInWater || ParticlesOf("Water spray") > 0;
            return CarVector("position").z > 110;
        },
        10);
    EXPECT_FALSE(wet);
    EXPECT_TRUE(std::ranges::any_of(SceneManager::FindAll<Bird>(), hasFlown));
    EXPECT_EQ(state["state"], "Flight");
}

TEST_F(FirstUniverseTest, HazardsEndARunWhileTheRoadBesideThemIsSafe) {
    const struct {
        const char* hazard;
        int levelIndex;
        float z, x;
        bool inWater, inSnow;
    } cases[] = {{"the pond", 0, 76, -22, true, false},
                 {"the ridge", 1, 360, 16, false, false},
                 {"a drift", 2, 254, -6, false, true},
                 {"deep snow", 2, 290, 12, false, true}};
    for (const auto& [hazard, levelIndex, z, x, inWater, inSnow] : cases) {
        SCOPED_TRACE(hazard);
        LaunchOn(levelIndex);
        PutCar(z, 0);
        StepSeconds(1.5f);
        ASSERT_EQ(state["state"], "Flight");

        PutCar(z, x);
        WaitUntil(
            "the end of the run", [&] { return state["state"] == "Failed"; }, 3);
        EXPECT_EQ(GameManager::Instance()->car->isInWater, inWater);
        EXPECT_EQ(GameManager::Instance()->car->isInSnow, inSnow);
        EXPECT_EQ(ParticlesOf("Water spray") > 0, inWater);
        Quit();
    }
}

TEST_F(FirstUniverseTest, CarSteeredIntoADriftComesToRestBesideTheFlagAndOnTheRoad) {
    // Each Glacier drift, struck at the speed of the fastest car that reaches it, turned towards it from the middle:
    // from far enough back to meet its tail, and once late enough to strike its crest from the side.
    const struct {
        float z;
        float side;   ///< -1 for a drift left of the road's middle
        float speed;  ///< m/s
        float runUp;  ///< m before the drift
    } cases[] = {{62, 1, 64, 24},   {252, -1, 51, 24}, {316, -1, 45, 24}, {356, 1, 42, 24},
                 {566, -1, 28, 24}, {592, 1, 26, 24},  {316, -1, 49, 11}};
    constexpr float kTurn = 13;          ///< deg
    constexpr float kFarthestSlide = 4;  ///< m from the flag, which the camera looks at from behind
    constexpr float kRail = 7.6f;        ///< from the road's middle, m
    for (const auto& [z, side, speed, runUp] : cases) {
        SCOPED_TRACE(z - runUp);
        LaunchOn(2, 24);
        PutCar(z - runUp, 0, 0.8f, side * kTurn, speed);
        WaitUntil(
            "the drift", [&] { return state["state"] == "Failed"; }, 4);
        WaitUntil(
            "rest", [&] { return Length(CarVector("velocity")) < 0.2f; }, 6);
        const Vec3 car = CarVector("position");
        EXPECT_LT(Length(car - GameManager::Instance()->flagPole->transform().Position()), kFarthestSlide);
        const Vec3 road = RoadPoint("road");
        EXPECT_LT(std::abs(dot(car - road, HorizontalRight(RoadPoint("ahead") - road))), kRail);
        Quit();
    }
}

TEST_F(FirstUniverseTest, CameraTurnsWithTheCanyonsBend) {
    LaunchOn(1, 19);
    Drive(0.6f);
    const Vec3 view = GameManager::Instance()->gameCamera->transform().Forward();
    const float viewYaw = SignedAngle(kForward, ProjectOnPlane(view, kUp), kUp);
    EXPECT_GT(viewYaw, 10);
    EXPECT_NEAR(viewYaw, SignedAngle(kForward, ProjectOnPlane(RoadPoint("ahead") - RoadPoint("road"), kUp), kUp), 5);
}

TEST_F(FirstUniverseTest, ARampPassingUnderTheCameraReadsAsRoadNotAsABlockOfPaint) {
    // A straight full pull with these upgrades takes Canyon's first ramp slowly, so that the camera lingers over it.
    LaunchOn(1, 2);
    WaitUntil(
        "the ramp", [&] { return CarVector("position").z > 76; }, 10);
    float worst = 0;
    while (CarVector("position").z < 90) {
        ASSERT_EQ(state["state"], "Flight");
        worst = std::max(worst, StandoutShareOfFrameBottom());
        Step(2);
    }
    // A deck of paint, rather than of the road's own tarmac, stands out over most of it for some frame of the pass.
    EXPECT_LT(worst, 0.4f);
}

TEST_F(FirstUniverseTest, BodyThatScrapesTheSandPloughsUpDust) {
    LaunchOn(1);
    PutCar(284, 3, 1.5f);
    const Car& car = *GameManager::Instance()->car;
    car.rb->SetRotation(car.rb->Rotation() * Euler(0, 0, 180));
    WaitUntil(
        "dust", [&] { return ParticlesOf("Contact dust") > 0; }, 1);
}

TEST_F(FirstUniverseTest, GlacierBakesBothShadowMaps) {
    Boot(LevelEntry{.levelIndex = 2}.Save());
    EXPECT_TRUE(GameManager::Instance()->staticShadowMap->IsBaked());
    EXPECT_TRUE(GameManager::Instance()->secondaryStaticShadowMap->IsBaked());
}

}  // namespace
}  // namespace vantrel
