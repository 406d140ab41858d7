#pragma once

#include "dorvan/export/GPUTerrainHybridScatterExporter.h"

namespace vantrel::Dorvan {

class TerrainGLBExporter;

/// The settings of a joint export of a terrain and its scatter. Plain data: nothing acts on them.
class TerrainAndHybridScatterBundleExporter : public Component {
public:
    Handle<TerrainGLBExporter> terrainExporter;
    Handle<GPUTerrainHybridScatterExporter> hybridScatterExporter;
    std::string exportRootFolder;
    std::string terrainFolderName = "terrain";
    std::string hybridScatterFolderName = "hybrid-scatter";
    std::string hybridScatterRuntimeAssetRoot = GPUTerrainHybridScatterExporter::kDefaultRuntimeAssetRoot;
    bool disableTerrainCaptureCropping = true;
    bool disableAdditionalObjectCaptureFiltering = true;
};

}  // namespace vantrel::Dorvan
