/*
 * Ties the window, input, haptics, preferences and background file writes to the start and end of
 * each frame. Write failures collected on the way are logged at the end of a frame, and once more
 * on destruction.
 */
#include "engine/platform/PlatformSystem.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Process.h"
#include "engine/scene/Application.h"

namespace vantrel {
namespace {

void ReportWriteFailures() {
    for (const std::string& failure : Files::TakeWriteFailures()) Log::Error("[Files] {}.", failure);
}

}  // namespace

PlatformSystem::PlatformSystem(const std::string& title, Vec2i size, Window::Mode mode) : window(title, size, mode) {
    if (mode == Window::Mode::Headless) return;
    urlRequests = Application::OnUrlRequested().Listen([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("[Platform] Cannot open {}: {}", url, SDL_GetError());
    });
}

PlatformSystem::~PlatformSystem() {
    // Called for its wait alone: once every write has ended, the report below misses no failure.
    Files::Unwritten();
    ReportWriteFailures();
}

bool PlatformSystem::QuitRequested() const {
    return closed || Process::QuitSignalled();
}

void PlatformSystem::BeginFrame() {
    const Window::Notices notices = window.PollEvents();
    // Stays set once a quit has been seen, since the notices cover one poll only.
    closed |= notices.quit;
    // Must follow PollEvents, so that input arriving in this poll counts for this frame and not
    // the next.
    Input::BeginFrame();
    Haptics::Update();
    if (notices.lowMemory) Application::OnLowMemory().Raise();
}

void PlatformSystem::EndFrame() {
    window.Present();
    // Only hands the content over, so a failure may be logged some frames later.
    Preferences::Save();
    ReportWriteFailures();
}

}  // namespace vantrel
