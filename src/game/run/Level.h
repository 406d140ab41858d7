#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CameraPanPath;
class PipelineStateCollection;
class Slingshot;
class Track;
class TrackTerrainLine;

namespace Dorvan {
class GPUTerrainGenerator;
}

/// The root of a level scene. It names the level's key objects and prepares them. Progress is measured along world z.
class Level : public Component {
public:
    Handle<Track> track;  ///< optional
    Handle<Slingshot> slingshot;
    Handle<TrackTerrainLine> bestLine;
    Handle<Transform> finish;
    std::vector<Handle<CameraPanPath>> introCameraPaths;

    float StartDistance() const;
    float FinishDistance() const { return finish->Position().z; }
    float Length() const { return FinishDistance() - StartDistance(); }
    static float GetClosestDistance(const Vec3& position) { return position.z; }

    /// Has the level caches let go of every other level's results, which are freed at the end of the frame, should the
    /// scene's load not have seen to it. Called a frame before `Initialize`. Answers `IsBuiltAnew`.
    bool ReleaseOtherLevels();
    /// Whether another level, or none, started last, so that this one is built rather than found in the caches: false
    /// for a retry.
    bool IsBuiltAnew() const { return builtAnew; }
    /// What the level draws with, as recorded in play; none for a scene that is not in the catalogue.
    Handle<PipelineStateCollection> PipelineStates() const;
    /// Builds the road, then the terrain that it stamps, then the best-distance line that lies on both. A level built
    /// anew lets go of the programs that only other levels drew with before, and of those that only its build used
    /// after.
    void Initialize();
    /// Whether every running terrain generator has finished.
    bool IsReady() const;
    /// Ends when the level is ready or, with a warning, after `timeoutSeconds` of real time.
    Routine WaitForReady(float timeoutSeconds) const;
    /// Drapes the best-distance line over the ground, `distance` metres from the start.
    void PlaceBestLine(float distance) const;

private:
    std::vector<Handle<Dorvan::GPUTerrainGenerator>> terrainGenerators;
    bool builtAnew = false;
};

}  // namespace vantrel
