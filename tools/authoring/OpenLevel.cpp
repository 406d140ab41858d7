/*
 * Loads one level into an engine that is not playing, lays its road, and can then render a single
 * pass from the level's camera. The constructor leaves the scene loaded, and Exporter and Capture
 * look up what they need in it by type. Capture prepares the scene in a fixed order before it
 * renders: aim, terrain, hidden markers, shadows, then a frame.
 */
#include "authoring/OpenLevel.h"

#include <fmt/format.h>

#include "content/levels/Levels.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainStampLayer.h"
#include "dorvan/terrain/HeightmapStamp.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/GameCamera.h"
#include "game/run/Level.h"
#include "game/slingshot/Slingshot.h"
#include "rendering/shadows/StaticShadowMap.h"
#include "track/Track.h"

namespace vantrel {
namespace {

/// Outside play mode the shapes that the terrain is made from show, for the author to arrange them.
void HideTerrainAids() {
    for (const auto& stamp : SceneManager::FindAll<Dorvan::HeightmapStamp>()) {
        stamp->GetComponent<MeshRenderer>()->SetEnabled(false);
    }
    for (const auto& layer : SceneManager::FindAll<Dorvan::GPUTerrainStampLayer>()) {
        for (const auto& marker : layer->object().GetComponentsInChildren<MeshRenderer>()) marker->SetEnabled(false);
    }
}

}  // namespace

// The data folder is declared before the engine, so it exists when its path is passed on and
// outlives the engine at the end.
OpenLevel::OpenLevel(const std::string& sceneName, Vec2i screenSize)
    : engine({.dataFolder = dataFolder.Path(), .screenSize = screenSize, .playing = false}) {
    Graphics::SetDrawingEnabled(false);
    RegisterLevelScenes();
    const int buildIndex = SceneManager::BuildIndexOf(sceneName);
    // The name is checked before anything is loaded; a negative index means that no scene was
    // registered under it.
    if (buildIndex < 0) {
        throw std::invalid_argument(fmt::format("there is no level '{}'; the levels are {}", sceneName,
                                                fmt::join(SceneManager::SceneNames(), ", ")));
    }
    SceneManager::Load(buildIndex);
    SceneManager::FindFirst<Level>()->track->UpdateAllSceneTools();
    RunFrame();
}

// The exporter belongs to the loaded scene, so the reference must not outlive this object. The
// level must contain one.
Dorvan::TerrainGLBExporter& OpenLevel::Exporter() const {
    return *SceneManager::FindFirst<Dorvan::TerrainGLBExporter>();
}

Bitmap OpenLevel::Capture(RenderPassExtractor::PassMode mode) {
    SceneManager::FindFirst<GameCamera>()->PreviewAim(SceneManager::FindFirst<Slingshot>()->transform());
    GenerateTerrain();
    HideTerrainAids();
    // The shadows are baked after the terrain is ready and the markers are hidden, so the bake
    // works on the same scene that is rendered.
    for (const auto& shadows : SceneManager::FindAll<StaticShadowMap>()) shadows->Bake();
    RunFrame();

    const Handle<Camera> camera = Camera::Main();
    const TemporaryTexture recording({camera->PixelSize().x, camera->PixelSize().y});
    // Declared after the texture, the extractor is destroyed before it and so does not outlast its
    // own output.
    const Owned<RenderPassExtractor> extractor(
        camera->object().AddComponent<RenderPassExtractor>([&](RenderPassExtractor& added) {
            added.passMode = mode;
            added.recorderOutputTexture = recording;
        }));
    camera->Render();
    return recording->ReadPixels().Converted(TextureFormat::RGB8);
}

// Starts each generator's pending work and runs frames until that generator reports its core
// ready, so callers can use the terrain as soon as this returns.
void OpenLevel::GenerateTerrain() {
    for (const auto& generator : SceneManager::FindAll<Dorvan::GPUTerrainGenerator>()) {
        generator->ProcessDirtyFlags();
        while (!generator->IsCoreReady()) RunFrame();
    }
}

void OpenLevel::RunFrame() {
    engine.RunFrame(Time::kFixedDelta);
}

}  // namespace vantrel
