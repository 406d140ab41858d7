/*
 * Runs the engine's device layer through real frames: screen size, SDL events, pointer and key
 * input, and the preferences file. Input is pushed first and seen after a Step, which turns what
 * has queued up into one frame's state. The preferences tests change the file on disk behind the
 * engine; it is read at the first lookup after a start, so a test that swaps the file must do so
 * before that lookup.
 */
#include <GLES3/gl31.h>
#include <SDL.h>
#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace vantrel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlatformTest : public EngineTest {
protected:
    // Runs one frame and returns a copy of its pointers, which stays as it is when a later Step
    // replaces them.
    std::vector<PointerInput> NextPointers() {
        Step();
        return {Input::Pointers().begin(), Input::Pointers().end()};
    }

    std::filesystem::path preferencesFile = dataFolder.Path() / "preferences.json";
};

TEST_F(PlatformTest, TheFramebufferGrowsWithTheScreen) {
    engine->Resize({1200, 1000});
    EXPECT_EQ(Screen::Size(), Vec2(1200, 1000));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<uint8_t, 4> corner{};
    // Reads the last pixel of the 1200 by 1000 surface, which exists only if the framebuffer
    // itself grew and not just the reported size.
    glReadPixels(1199, 999, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_THAT(corner, ElementsAre(0, 255, 0, 255));
}

TEST(ScreenTest, ParsesOnlyWholeValidSizes) {
    EXPECT_EQ(Screen::ParseSize("540x960"), Vec2i(540, 960));
    for (const char* text : {"", "540", "540x", "x960", "0x960", "-5x9", "540x960x2", "5.5x9", "99999x9"}) {
        EXPECT_FALSE(Screen::ParseSize(text)) << text;
    }
}

TEST_F(PlatformTest, DeviceEventsArriveInScreenPixelsFromTheBottomLeft) {
    int lowMemoryNotices = 0;
    const Subscription counting = Application::OnLowMemory().Listen([&] { ++lowMemoryNotices; });
    // On the 540 by 960 screen a mouse y of 240 becomes 960 - 240 = 720, and the finger at (0.5,
    // 1) becomes (270, 0). The mouse is pointer 0 and a finger is its id plus one, 6 giving 7,
    // which keeps the two apart. Motion with no button held and the right button yield nothing.
    // Positions outside the window are kept, as -270 shows.
    for (SDL_Event event : {
             SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 240}},
             SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 6, .x = 0.5f, .y = 1}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = -270, .y = 0}},
             SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
             SDL_Event{.type = SDL_APP_LOWMEMORY},
         }) {
        SDL_PushEvent(&event);
    }
    // No event lifts finger 7; the loss of focus ends its press at the last place it touched.
    EXPECT_THAT(
        NextPointers(),
        ElementsAre(FieldsAre(PointerPhase::Down, Vec2(135, 720), 0), FieldsAre(PointerPhase::Down, Vec2(270, 0), 7),
                    FieldsAre(PointerPhase::Up, Vec2(-270, 960), 0), FieldsAre(PointerPhase::Up, Vec2(270, 0), 7)));
    EXPECT_EQ(lowMemoryNotices, 1);
    EXPECT_THAT(NextPointers(), IsEmpty());
}

TEST_F(PlatformTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLiftsButStillCounted) {
    Input::SetMultiTouchEnabled(false);
    Input::PushPointer({PointerPhase::Down, {1, 1}, 1});
    Input::PushPointer({PointerPhase::Down, {2, 2}, 2});
    Input::PushPointer({PointerPhase::Up, {1, 1}, 1});
    // Finger 2 stays ignored after finger 1 has lifted, so no Move or Up appears without its Down.
    Input::PushPointer({PointerPhase::Move, {3, 3}, 2});
    Input::PushPointer({PointerPhase::Up, {3, 3}, 2});
    EXPECT_THAT(NextPointers(),
                ElementsAre(FieldsAre(PointerPhase::Down, Vec2(1), 1), FieldsAre(PointerPhase::Up, Vec2(1), 1)));
    // The ignored finger counts too, for the one frame in which it landed.
    EXPECT_EQ(Input::FingersLanded(), 2);
    Step();
    EXPECT_EQ(Input::FingersLanded(), 0);
}

TEST_F(PlatformTest, AKeyTappedBetweenFramesGoesDownForOneFrame) {
    Input::PushKey(Key::R, true);
    Input::PushKey(Key::R, false);
    Input::PushKey(Key::LeftArrow, true);
    Step();
    // Press and release arrive in the same frame; the press still has to show for one frame, or
    // quick taps would be lost.
    EXPECT_TRUE(Input::KeyDown(Key::R));

    Input::PushKey(Key::LeftArrow, true);  // the keyboard's repeat
    Step();
    EXPECT_FALSE(Input::KeyDown(Key::R));
    // A repeat of a held key is no new press, yet the axis goes on reading -1 because the key was
    // not released.
    EXPECT_FALSE(Input::KeyDown(Key::LeftArrow));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
}

TEST_F(PlatformTest, PreferencesOutliveARestartAndAFailedWrite) {
    Preferences::SetInt("launches", 3);
    Restart();
    Preferences::SetInt("launches", 4);
    {
        // The guard's scope covers the Step and the wait, so the write of 4 fails inside it and
        // the Step after it has room again.
        const FullDisk full(5);
        Step();
        EXPECT_FALSE(Files::WaitForWrite(preferencesFile));
    }
    Step();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("preferences.json was not saved")));
    EXPECT_EQ(Preferences::GetInt("launches"), 4);
    // The failed write leaves the old file whole, with 3, while memory has 4. The restart that
    // follows has to bring the 4 to disk.
    EXPECT_EQ(Files::Read(preferencesFile), "{\n  \"launches\": 3\n}\n");

    Restart();
    EXPECT_EQ(Preferences::GetInt("launches"), 4);
}

// Such a file may hold the experiments drawn at the first start: they must not be drawn again for good.
TEST_F(PlatformTest, PreferencesThatCannotBeReadAreUsedEmptyAndNotWrittenOver) {
    namespace fs = std::filesystem;
    // Two files that cannot be used: a FIFO, whose opening for reading would block with no writer,
    // and valid JSON followed by 2 << 20 = 2097152 spaces, which is refused for its length.
    const std::function<void()> spoilers[] = {
        [&] { mkfifo(preferencesFile.c_str(), 0600); },
        [&] { Files::WriteAtomically(preferencesFile, R"({"launchNum": 7})" + std::string(2 << 20, ' ')); },
    };
    for (const auto& spoil : spoilers) {
        Restart();
        // The restart comes first, so the new run has not looked at the file yet when it is
        // spoiled.
        fs::remove(preferencesFile);
        spoil();
        const auto there = [&] {
            // file_size fails on a FIFO, so its size is taken as 0.
            const bool regular = fs::is_regular_file(preferencesFile);
            return std::pair(fs::status(preferencesFile).type(), regular ? fs::file_size(preferencesFile) : 0);
        };
        const auto before = there();
        EXPECT_FALSE(Preferences::HasKey("launchNum"));
        Preferences::SetInt("launchNum", 1);
        Step();
        EXPECT_EQ(Preferences::GetInt("launchNum"), 1);
        EXPECT_FALSE(Files::WaitForWrite(preferencesFile)) << "the change is not saved, and says so";
        Restart();
        // Type and size are as before: the 1 lived in memory alone and did not replace the file,
        // not even at shutdown.
        EXPECT_EQ(there(), before);
        EXPECT_THAT(TakeProblems(), AllOf(Contains(HasSubstr(preferencesFile.string() + " was not saved")),
                                          Each(HasSubstr(preferencesFile.string()))));
    }
    fs::remove(preferencesFile);
}

TEST_F(PlatformTest, DamagedPreferencesFallBackAndAreKept) {
    Files::WriteAtomically(preferencesFile, R"({"text": "1", "huge": 4294967297, "fine": -2})");
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; out of range, it gives the
    // fallback.
    EXPECT_EQ(Preferences::GetInt("huge", 9), 9);
    EXPECT_EQ(Preferences::GetInt("fine", 9), -2);

    // Numbers outside 0 to 100 go to the nearer bound and are reported; a value of the wrong type
    // gives the fallback 9 without a report. 18446744073709551615 would be -1 as a signed 64-bit
    // integer and land on 0 instead of 100.
    const std::pair<const char*, int> clamped[] = {{"huge", 100}, {"fine", 7}, {"negative", 0}, {"text", 9}};
    Files::WriteAtomically(preferencesFile,
                           R"({"text": "1", "huge": 18446744073709551615, "fine": 7, "negative": -2})");
    Restart();
    for (const auto& [key, expected] : clamped) EXPECT_EQ(Preferences::GetIntWithin(key, 0, 100, 9), expected) << key;
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'huge' was 18446744073709551615; taken as 100"),
                                            HasSubstr("'negative' was -2; taken as 0")));

    Restart();
    std::filesystem::remove(preferencesFile);
    mkfifo(preferencesFile.c_str(), 0600);
    EXPECT_FALSE(Preferences::HasKey("fine"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(preferencesFile.string() + " is not a regular file")));
    std::filesystem::remove(preferencesFile);

    // The second text is valid JSON with a usable "fine", but the nested array spoils the file as
    // a whole. It is kept under .corrupt.2 because the first round's copy already has the name
    // .corrupt.
    for (const auto& [text, kept] : {std::pair(R"({"fine": )", "preferences.json.corrupt"),
                                     std::pair(R"({"fine": 1, "nested": [[]]})", "preferences.json.corrupt.2")}) {
        Restart();
        Files::WriteAtomically(preferencesFile, text);
        EXPECT_FALSE(Preferences::HasKey("fine"));
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(kept)));
        EXPECT_EQ(Files::Read(dataFolder.Path() / kept), text);
    }
}

}  // namespace
}  // namespace vantrel
