#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/math/Math.h"
#include "engine/scene/FrameLoop.h"

namespace vantrel {

struct EngineOptions {
    std::filesystem::path dataFolder;  ///< where the save file and the preferences are kept
    Vec2i screenSize{540, 960};        ///< pixels
    uint64_t seed = 1;
    bool headless = true;  ///< no window and no sound device
    bool playing = true;   ///< false opens scenes for authoring
};

/// The engine, put together and running. At most one exists at a time; when it is destroyed the application quits and
/// all process-wide state is as it was before.
class Engine {
public:
    explicit Engine(const EngineOptions& options);

    /// Runs one frame, which began `realSeconds` after the one before.
    void RunFrame(double realSeconds) { loop.RunFrame(realSeconds); }

private:
    FrameLoop loop;
};

}  // namespace vantrel
