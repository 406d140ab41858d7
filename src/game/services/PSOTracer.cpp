#include "game/services/PSOTracer.h"

#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Overlay.h"

namespace vantrel::Quobel {
namespace {

/// The platform, where all but iOS count as Android, and the graphics interface.
constexpr std::string_view kTraceFile = "Android_OpenGLES3.graphicsstate";

/// Whole pixels for a length that is given for a screen of 160 dpi.
float Scaled(float length) {
    constexpr float kReferenceDpi = 160;
    return std::trunc(length * std::max(Screen::Dpi() / kReferenceDpi, 1.0f));
}

}  // namespace

void PSOTracer::OnStart() {
    // Resetting the game data loads the boot scene again, while the first tracer lives on.
    const bool isDuplicate = SceneManager::FindFirst<PSOTracer>().Get() != this;
    if (!Application::IsDevelopmentBuild() || isDuplicate) return Destroy(Handle(&object()));

    SceneManager::KeepAcrossLoads(object());
    collection = CreateOwned<PipelineStateCollection>();
    if (collection->BeginTrace()) {
        statusMessage = "Tracing PSOs...";
    } else {
        statusMessage = "Trace failed to start";
        Log::Warning("[PSOTracer] Failed to begin PSO tracing. Is this a modern graphics API (Metal/Vulkan/DX12)?");
    }
}

void PSOTracer::OnFrame() {
    const Vec2 screen = Screen::Size();
    const float fontSize = Scaled(18), margin = Scaled(20), height = Scaled(60), buttonWidth = Scaled(240);
    const Rect button{screen.x - margin - buttonWidth, margin, buttonWidth, height};
    if (IsTracing() && Overlay::Button(button, "Send PSOs (no editor)", fontSize)) StopAndSend();
    if (statusMessage.empty()) return;
    Overlay::Label({margin, screen.y - margin - height, screen.x - 2 * margin, height}, statusMessage, fontSize);
}

void PSOTracer::StopAndSend() {
    if (!IsTracing()) return;
    collection->EndTrace();

    const std::filesystem::path file = Folders::PersistentData() / kTraceFile;
    if (!collection->SaveToFile(file)) {
        statusMessage = "Trace could not be saved";
        return;
    }
    statusMessage = "No editor connected — file saved on device";
    Log::Warning("[PSOTracer] Editor not connected. Retrieve the file from the device at: {}", file.string());
}

}  // namespace vantrel::Quobel
