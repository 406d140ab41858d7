#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Window.h"
#include "engine/scene/System.h"

namespace vantrel {

/// The device's part in a frame: its events come in at the start, and the picture goes out at the end.
class PlatformSystem : public System {
public:
    PlatformSystem(const std::string& title, Vec2i size, Window::Mode mode);
    /// Waits for the files that are still being written in the background.
    ~PlatformSystem() override;

    /// The window was closed, or the process was told to end.
    bool QuitRequested() const;
    void Resize(Vec2i size) { window.Resize(size); }

private:
    void BeginFrame() override;
    void EndFrame() override;

    Window window;
    Subscription urlRequests;
    bool closed = false;
};

}  // namespace vantrel
