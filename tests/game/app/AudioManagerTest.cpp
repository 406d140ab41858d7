/*
 * Plays short generated clips through an audio manager in a small scene and checks the sources
 * that appear, their pitch and volume, and when they go. The clip list is registered before the
 * scene loads, and the scene then supplies the mixer and the source template. Tests look at the
 * handle that a play call returns or search the scene for live sources. The sound switch lives in
 * the shared player record, so changing it affects the manager without any call to it.
 */
#include "game/app/ApplicationManager.h"
#include "game/app/AudioClipManager.h"
#include "game/app/AudioManager.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::Register(AudioClipManager::kResourceName, [] {
            auto list = Create<AudioClipManager>();
            // The null entry must be skipped. The two clips share a name but last 500 / 1000 = 0.5
            // s and 3 s, so the length shows which one was taken.
            list->clips = {nullptr, Create<AudioClip>("ping", std::vector<float>(500), 1000),
                           Create<AudioClip>("ping", std::vector<float>(3000), 1000)};
            return list;
        });
        SceneManager::Load("level", [this] {
            audio = Spawn<AudioManager>("audio");
            audio->masterMixer = Create<AudioMixer>();
            audio->sourcePrefab = SceneObject::CreateTemplate("sound")->AddComponent<AudioSource>();
        });
    }

    // The template from SetUp() is not among these, so an empty result means that no sound was
    // made.
    static std::vector<Handle<AudioSource>> Sources() { return SceneManager::FindAll<AudioSource>(); }

    Handle<AudioManager> audio;
};

TEST_F(AudioManagerTest, PlaysTheFirstClipOfANameAndRemovesItWhenItIsOver) {
    // At half pitch the 0.5 s clip takes 1 s: it still plays at 0.95 s, is over at 1.05 s and its
    // source is gone by 1.15 s. The volume of 3 is not cut to 1.
    const Handle<AudioSource> source = audio->PlayClip("ping", {.pitch = 0.5f, .volume = 3});
    EXPECT_EQ(source->clip->Length(), 0.5f);
    EXPECT_EQ(source->volume, 3);
    StepSeconds(0.95);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
    StepSeconds(0.1);
    EXPECT_THAT(Sources(), testing::IsEmpty());
}

TEST_F(AudioManagerTest, PitchSpreadsAboutItsBaseAndFollowsTheTimeScale) {
    std::vector<float> pitches(100);
    // A hundred draws are enough for the extremes to come within 0.02 of the ends of the spread,
    // 0.23 either side of the base pitch of 1.
    std::ranges::generate(pitches, [&] { return audio->PlayClip("ping", {.pitchVariance = 0.5f})->pitch; });
    EXPECT_NEAR(std::ranges::min(pitches), 0.77f, 0.02f);
    EXPECT_NEAR(std::ranges::max(pitches), 1.23f, 0.02f);

    Time::SetScale(0.5f);
    EXPECT_EQ(audio->PlayClip("ping")->pitch, 0.5f);
    // The pitch is multiplied by the time scale but never drops to zero, at which a clip would not
    // come to its end.
    Time::SetScale(0);
    EXPECT_EQ(audio->PlayClip("ping")->pitch, 0.01f);
}

TEST_F(AudioManagerTest, NothingIsMadeForAMissingClipOrWithSoundOff) {
    EXPECT_FALSE(audio->PlayClip("pong"));
    EXPECT_FALSE(audio->PlayClip(Handle<AudioClip>()));

    ApplicationManager::playerData().soundsOn = false;
    EXPECT_FALSE(audio->PlayClip("ping"));
    audio->PlayClipAtPosition("ping", kUp);
    EXPECT_THAT(Sources(), testing::IsEmpty());

    // The manager takes a frame to bring the mixer into line with the switch; the direct
    // UpdateVolume() call below does it at once.
    Step();
    EXPECT_EQ(audio->masterMixer->GetFloat("masterVolume"), -80);
    ApplicationManager::playerData().soundsOn = true;
    audio->UpdateVolume();
    EXPECT_EQ(audio->masterMixer->GetFloat("masterVolume"), 0);
}

TEST_F(AudioManagerTest, ASoundAtAPositionFallsBackOnThePlainTemplate) {
    // SetUp() supplies no template but sourcePrefab, so the positioned sound has to be made from
    // that one.
    audio->PlayClipAtPosition("ping", {1, 2, 3});
    ASSERT_EQ(Sources().size(), 1U);
    EXPECT_EQ(Sources().front()->transform().Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(Sources().front()->IsPlaying());
}

}  // namespace
}  // namespace vantrel
