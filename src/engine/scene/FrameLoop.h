#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/scene/System.h"

namespace vantrel {

/// Runs frames over the scene graph and the engine's systems, which it owns. At most one exists at a time.
class FrameLoop {
public:
    explicit FrameLoop(bool playing);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    /// Tells the components that the application quits, destroys the scenes and the shared resources, logs an error
    /// for each type of object that is left, and then destroys the systems, newest first.
    ~FrameLoop();

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        return static_cast<T&>(*systems.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Runs one frame, which began `realSeconds` after the one before.
    void RunFrame(double realSeconds);

    /// How long the systems took to render the last frame, by the wall clock. For measurements only.
    std::chrono::duration<double> LastRenderTime() const { return lastRenderTime; }

private:
    void RunSystems(void (System::*hook)());
    static void AnnounceQuit();
    static void ReportLeaks();

    std::vector<std::unique_ptr<System>> systems;
    std::chrono::duration<double> lastRenderTime{};
};

}  // namespace vantrel
