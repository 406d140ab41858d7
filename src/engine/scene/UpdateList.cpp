/*
 * Keeps the running components sorted by execution order and calls their hooks in passes. Add only
 * queues a component, RunStarts moves the queue into the sorted list and starts what is new there,
 * and RunPass does that first, then calls one hook on those that want it. The component's listed
 * flag ties these together: it stays set while the component is queued or in the list, so a second
 * Add does nothing.
 */
#include "engine/scene/UpdateList.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace vantrel {
namespace {

struct Entry {
    Handle<Component> component;
    int order;
};

std::vector<Entry> entries;
std::vector<Entry> newcomers;

}  // namespace

void UpdateList::Add(Component& component) {
    if (!std::exchange(component.listed, true)) newcomers.push_back({&component, component.ExecutionOrder()});
}

void UpdateList::RunStarts() {
    // A start may enable further components.
    while (!newcomers.empty()) {
        // Emptying the queue first lets OnStart add components without touching the vector being
        // walked.
        std::vector<Entry> batch = std::exchange(newcomers, {});
        std::ranges::stable_sort(batch, {}, &Entry::order);
        for (const Entry& entry : batch) {
            Component* component = entry.component.Get();
            if (!component) continue;
            // Whatever stopped while queued loses its flag, so that a later Add can queue it
            // again.
            component->listed = component->running;
            if (!component->listed) continue;
            // Goes behind equals: a new 0 among 0, 0, 5 lands third.
            entries.insert(std::ranges::upper_bound(entries, entry.order, {}, &Entry::order), entry);
            if (!std::exchange(component->started, true)) component->Call(&Component::OnStart);
        }
    }
}

void UpdateList::RunPass(bool Component::*wanted, void (Component::*hook)()) {
    RunStarts();
    for (const Entry& entry : entries) {
        Component* component = entry.component.Get();
        if (component && component->running && component->*wanted) component->Call(hook);
    }
    // Removal waits until the loop is over, since erasing would invalidate its iterator.
    std::erase_if(entries, [](const Entry& entry) {
        Component* component = entry.component.Get();
        if (!component) return true;
        component->listed =
            component->running && (component->wantsPhysicsStep || component->wantsFrame || component->wantsLateFrame);
        return !component->listed;
    });
}

void UpdateList::RunPhysicsStep() {
    RunPass(&Component::wantsPhysicsStep, &Component::OnPhysicsStep);
}
void UpdateList::RunFrame() {
    RunPass(&Component::wantsFrame, &Component::OnFrame);
}
void UpdateList::RunLateFrame() {
    RunPass(&Component::wantsLateFrame, &Component::OnLateFrame);
}

}  // namespace vantrel
