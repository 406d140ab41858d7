/*
 * Runs each frame as a fixed sequence that interleaves the systems' hooks, the components' updates
 * and the routines' phases. Time advances first, physics steps come before the frame's updates,
 * and rendering follows the late updates. Teardown has an order of its own: components hear of the
 * quit while their scenes are whole, and the systems go last, so they still exist while scenes and
 * resources are cleared.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Hooks.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UpdateList.h"

namespace vantrel {

FrameLoop::FrameLoop(bool playing) {
    Time::Driver::Reset(playing);
}

FrameLoop::~FrameLoop() {
    AnnounceQuit();
    SceneManager::Clear();
    ShutdownHook::RunAll();
    Resources::Clear();
    // Collected before the report, so that it counts what remains after the scenes and resources
    // have been let go.
    ObjectTable::Collect();
    ReportLeaks();
    ObjectTable::Clear();
    while (!systems.empty()) systems.pop_back();
}

void FrameLoop::RunFrame(double realSeconds) {
    using Phase = RoutineScheduler::Phase;
    Time::Driver::BeginFrame(realSeconds);
    RunSystems(&System::BeginFrame);
    SceneManager::AdvanceLoads();
    UpdateList::RunStarts();

    // Physics may step several times in a frame or not at all, so work needed once per frame
    // belongs outside this loop.
    while (Time::Driver::NextStep()) {
        RunSystems(&System::BeginStep);
        UpdateList::RunPhysicsStep();
        RunSystems(&System::Simulate);
        RoutineScheduler::Run(Phase::PhysicsStep);
    }
    RunSystems(&System::Interpolate);

    RunSystems(&System::DispatchInput);
    UpdateList::RunFrame();
    RoutineScheduler::Run(Phase::Frame);
    RunSystems(&System::Animate);
    UpdateList::RunLateFrame();

    const auto renderStart = std::chrono::steady_clock::now();
    RunSystems(&System::Render);
    lastRenderTime = std::chrono::steady_clock::now() - renderStart;
    // These routines resume after rendering, so what they change in the scene shows in the next
    // frame at the earliest.
    RoutineScheduler::Run(Phase::EndOfFrame);
    ObjectTable::Collect();
    RunSystems(&System::EndFrame);
}

void FrameLoop::RunSystems(void (System::*hook)()) {
    for (const std::unique_ptr<System>& system : systems) {
        System& current = *system;
        // The try is inside the loop: when one system throws, the error is logged and the others
        // still run their hook.
        try {
            (current.*hook)();
        } catch (const std::exception& error) {
            Log::Error("[{}] {}", TypeName(typeid(current)), error.what());
        }
    }
}

void FrameLoop::AnnounceQuit() {
    std::vector<Handle<Component>> components = SceneManager::FindAll<Component>();
    // The sort is stable, so components of equal order keep the order in which FindAll returned
    // them.
    std::ranges::stable_sort(components, {}, [](const auto& component) { return component->ExecutionOrder(); });
    for (const Handle<Component>& component : components) {
        // An earlier OnQuit may have destroyed this component, and one that never woke is not
        // told.
        if (component && component->HasWoken()) component->Call(&Component::OnQuit);
    }
}

void FrameLoop::ReportLeaks() {
    for (const auto& [type, count] : ObjectTable::CountByType()) Log::Error("[Engine] Leaked {} of {}.", count, type);
}

}  // namespace vantrel
