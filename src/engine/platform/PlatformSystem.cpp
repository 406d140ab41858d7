#include "engine/platform/PlatformSystem.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Process.h"
#include "engine/scene/Application.h"

namespace vantrel {

bool PlatformSystem::QuitRequested() const {
    return closed || Process::QuitSignalled();
}

void PlatformSystem::BeginFrame() {
    const Window::Notices notices = window.PollEvents();
    closed |= notices.quit;
    Input::BeginFrame();
    Haptics::Update();
    if (notices.lowMemory) Application::OnLowMemory().Raise();
}

void PlatformSystem::EndFrame() {
    window.Present();
    Preferences::Save();
}

}  // namespace vantrel
