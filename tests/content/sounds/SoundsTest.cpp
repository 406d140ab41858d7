#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSystem.h"
#include "game/app/ApplicationManager.h"
#include "game/app/AudioManager.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class SoundsTest : public EngineTest {
protected:
    SoundsTest() { options.audio = AudioOutput::Loopback; }

    float PeakOfNext(float seconds) {
        Step();
        float peak = 0;
        for (const Vec2& frame : AudioSystem::Listen(seconds)) peak = std::max(peak, std::abs(frame.x));
        return peak;
    }
};

TEST_F(SoundsTest, EveryNameThatTheGamePlaysIsHeard) {
    SceneManager::Load("level", Sounds::AddAudioManager);
    for (const std::string_view name :
         {"bubble pop", "coin drop", "coin collect", "power up", "power up shorter", "ping", "firework", "glissando 1",
          "glissando 3", "camera swoop", "explosion", "fire pop", "tire landing", "release", "select", "upgrade"}) {
        AudioManager::Instance()->PlayClip(name);
        EXPECT_GT(PeakOfNext(3), 0.05f) << name;
    }
}

TEST_F(SoundsTest, TheSoundSwitchSilencesTheAmbience) {
    SceneManager::Load("level", [] {
        Sounds::AddAudioManager();
        Sounds::AddAmbience("Meadow", &Synth::Ambiences::kMeadow);
    });
    EXPECT_GT(PeakOfNext(1), 0.005f);

    ApplicationManager::playerData().soundsOn = false;
    AudioManager::Instance()->UpdateVolume();
    PeakOfNext(0.1f);
    EXPECT_LT(PeakOfNext(1), 1e-6f);
}

}  // namespace
}  // namespace vantrel
