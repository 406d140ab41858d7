/*
 * Tests how the game's sounds follow its state, without listening to any output. The car tests
 * raise the car's events by hand and read volume and pitch from the audio sources or from the
 * clip-played event. The other tests set a camera speed or instantiate looping sources, step a
 * frame and read the sources back.
 */
#include "engine/physics/Collider.h"
#include "game/app/AudioManager.h"
#include "game/camera/GameCamera.h"
#include "game/car/Car.h"
#include "game/effects/CameraAudio.h"
#include "game/effects/CarAudio.h"
#include "game/effects/RandomStartAudio.h"
#include "game/run/GameManager.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The samples are all zero; the tests tell clips apart by name.
Handle<AudioClip> Clip(const std::string& name) {
    return Resources::Shared<AudioClip>(name, [&] { return Create<AudioClip>(name, std::vector<float>(1000), 100); });
}

/// The car and the run controller are switched off, so that only the test moves them.
class CarAudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Load("level", [this] {
            Spawn<AudioManager>("audio")->sourcePrefab =
                SceneObject::CreateTemplate("sound")->AddComponent<AudioSource>();
            Spawn<GameManager>("game")->SetEnabled(false);

            car = Spawn<Car>("car");
            car->SetEnabled(false);
            car->upgradeDatas.emplace_back();
            car->meshCollider = car->object().AddComponent<MeshCollider>();
            car->object().AddComponent<Rigidbody>();

            scrape = car->object().AddComponent<AudioSource>();
            // The callback fills in the clips and limits as part of adding the component, so they
            // are there before the first frame.
            car->object().AddComponent<CarAudio>([&](CarAudio& audio) {
                audio.splashClip = Clip("splash");
                audio.crashClips = {Clip("crash")};
                audio.scrapeSource = scrape;
                audio.maxScrapeVolume = 0.8f;
                audio.minScrapePitch = 1;
                audio.maxScrapePitch = 2;
            });
        });
    }

    // Raises the event directly, so the volume depends on the given impulse and not on a simulated
    // collision.
    void Hit(float impulse) { car->OnImpact.Raise({.impulse = kUp * impulse}); }

    void Grind(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The body is held still in each frame, so gravity cannot build up speed between
            // scrapes. The scrape speed comes from sparkVel instead.
            car->rb->SetLinearVelocity(kZero);
            car->OnScrape.Raise();
            Step();
        }
    }

    Handle<Car> car;
    Handle<AudioSource> scrape;
};

TEST_F(CarAudioTest, CrashesFollowTheImpulseAreSofterInTheShopAndSilentInWater) {
    // Declared before the subscription whose callback writes to it, so it is destroyed after it.
    std::vector<std::pair<std::string, float>> played;
    const Subscription listener = AudioSource::OnClipPlayed().Listen(
        [&](const AudioSource& source, const AudioClip& clip) { played.emplace_back(clip.Name(), source.volume); });

    Hit(5);
    Hit(30);
    GameManager::Instance()->SetGameState(GameState::Upgrade);
    Hit(5);
    car->isInWater = true;
    car->OnHitWater.Raise();
    Hit(30);
    // An impulse of 5 gives 0.5 and one of 30 is capped at 1. In the shop the same 5 gives 0.125,
    // a quarter. The last hit leaves no entry, because the car is in water by then.
    EXPECT_THAT(played, ElementsAre(Pair("crash", 0.5f), Pair("crash", 1), Pair("crash", 0.125f), Pair("splash", 1)));
}

TEST_F(CarAudioTest, TheScrapeFollowsTheSpeedAndFadesAtItsLastPitch) {
    EXPECT_EQ(scrape->volume, 0);
    car->sparkVel = 10.0f * kBack;
    Grind(60);
    // A speed of 10 gives half of the maximum volume, 0.8 / 2 = 0.4, and a pitch halfway between 1
    // and 2. The volume approaches its target over several frames, hence the 60 frames and the
    // tolerance.
    EXPECT_NEAR(scrape->volume, 0.4f, 0.01f);
    EXPECT_EQ(scrape->pitch, 1.5f);

    // In snow the scrape fades although Grind keeps raising the event. The doubled speed would
    // lift the pitch if it were still followed, so 1.5 shows that the pitch is frozen.
    car->isInSnow = true;
    car->sparkVel = 20.0f * kBack;
    Grind(6);
    EXPECT_NEAR(scrape->volume, 0.3f, 0.05f);
    Grind(50);
    EXPECT_LT(scrape->volume, 0.01f);
    EXPECT_EQ(scrape->pitch, 1.5f);
}

using SoundComponentsTest = EngineTest;

TEST_F(SoundComponentsTest, TheWindGrowsLouderButNoHigherBeyondItsTopSpeed) {
    const Handle<GameCamera> camera = Spawn<GameCamera>("camera");
    const Handle<AudioSource> wind = camera->object().AddComponent<AudioSource>();
    camera->object().AddComponent<CameraAudio>([&](CameraAudio& audio) {
        audio.audioSource = wind;
        audio.minVolumeSpeed = 10;
        audio.maxVolumeSpeed = 30;
        audio.maxVolume = 0.5f;
        audio.minPitch = 1;
        audio.maxPitch = 2;
    });

    struct Case {
        float speed, volume, pitch;
    };
    // Volume and pitch share the fraction (speed - 10) / 20. At 20 it is 0.5, giving 0.25 and 1.5.
    // At 40 it is 1.5: the pitch stops at 2, but the volume goes on to 0.75, past maxVolume. At
    // 500 the volume stops at 1.
    for (const Case& expected : {Case{0, 0, 1}, Case{20, 0.25f, 1.5f}, Case{40, 0.75f, 2}, Case{500, 1, 2}}) {
        camera->subjectVel = kForward * expected.speed;
        Step();
        EXPECT_EQ(Vec2(wind->volume, wind->pitch), Vec2(expected.volume, expected.pitch)) << expected.speed;
    }
}

TEST_F(SoundComponentsTest, CopiesOfALoopStartApartAndOneWithoutAClipIsReported) {
    const Handle<AudioSource> mute = Spawn<AudioSource>("brook");
    mute->object().AddComponent<RandomStartAudio>();
    const std::array copies{Instantiate(mute), Instantiate(mute)};
    // The clips are set before the first step, so the copies have them when they start. The source
    // they were copied from stays without one and causes the single reported problem.
    for (const Handle<AudioSource>& copy : copies) copy->clip = Clip("water");
    Step();

    EXPECT_TRUE(copies[0]->IsPlaying());
    EXPECT_NE(copies[0]->PlayPosition(), copies[1]->PlayPosition());
    EXPECT_FALSE(mute->IsPlaying());
    EXPECT_THAT(TakeProblems(), ElementsAre(testing::EndsWith("brook")));
}

}  // namespace
}  // namespace vantrel
