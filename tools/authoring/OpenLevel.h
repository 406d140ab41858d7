#pragma once

#include <string>

#include "dorvan/export/TerrainGLBExporter.h"
#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"
#include "rendering/capture/RenderPassExtractor.h"

namespace vantrel {

/// A level that is open for authoring, outside play mode, with its road laid. It runs a headless Engine, so there is
/// one at a time, on a data folder of its own.
class OpenLevel {
public:
    /// Throws std::invalid_argument, listing the levels, for an unknown name.
    explicit OpenLevel(const std::string& sceneName, Vec2i screenSize = EngineOptions().screenSize);

    Dorvan::TerrainGLBExporter& Exporter() const;
    /// One pass of what the level's camera sees while the player aims.
    Bitmap Capture(RenderPassExtractor::PassMode mode);

private:
    void GenerateTerrain();
    void RunFrame();

    TemporaryFolder dataFolder;
    Engine engine;
};

}  // namespace vantrel
