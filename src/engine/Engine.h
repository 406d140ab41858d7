#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/math/Math.h"
#include "engine/platform/FolderLock.h"
#include "engine/scene/FrameLoop.h"

namespace vantrel {

class PlatformSystem;

struct EngineOptions {
    std::filesystem::path dataFolder;  ///< where the save file and the preferences are kept
    Vec2i screenSize{540, 960};        ///< pixels
    std::string title;                 ///< of the window
    uint64_t seed = 1;
    bool headless = true;                       ///< no window and no sound device
    bool playing = true;                        ///< false opens scenes for authoring
    AudioOutput audio = AudioOutput::Speakers;  ///< a headless engine has no speakers
};

/// The engine, put together and running. At most one exists at a time; when it is destroyed the application quits and
/// all process-wide state is as it was before.
class Engine {
public:
    /// Throws, with one line for the user, when there is no display, no OpenGL ES 3.1 or no usable data folder, or when
    /// another process runs an engine on the same data folder.
    explicit Engine(const EngineOptions& options);

    /// Runs one frame, which began `realSeconds` after the one before.
    void RunFrame(double realSeconds) { loop.RunFrame(realSeconds); }

    /// Runs frames by the wall clock until the window is closed or the process is told to end.
    void Run();

    /// Changes the size of the screen, between frames.
    void Resize(Vec2i screenSize);

    /// The part of the last frame that went into rendering, by the wall clock.
    std::chrono::duration<double> LastRenderTime() const { return loop.LastRenderTime(); }

private:
    FolderLock dataFolder;  ///< held until the last file is written, so the first member
    FrameLoop loop;
    PlatformSystem& platform;
};

}  // namespace vantrel
