#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

/// The components of one kind that are active and enabled, oldest first. They add themselves when they are enabled and
/// need not leave: the list drops the others whenever it is read. So that it stays in bounds while nothing reads it (as
/// while drawing is off), it also drops the destroyed ones whenever it has doubled since it last did.
template <class T>
class EnabledList {
public:
    void Add(T& component) {
        if (!listed.insert(component.Id()).second) return;
        members.emplace_back(&component);
        if (members.size() > 2 * sizeWhenPruned) Prune([](const Handle<T>& member) { return !member; });
    }

    const std::vector<Handle<T>>& Members() {
        Prune([](const Handle<T>& member) { return !(member && member->IsActiveAndEnabled()); });
        return members;
    }

private:
    void Prune(auto drops) {
        std::erase_if(members, [&](const Handle<T>& member) { return drops(member) && listed.erase(member.Id()) > 0; });
        sizeWhenPruned = members.size();
    }

    std::vector<Handle<T>> members;
    std::unordered_set<ObjectId> listed;
    size_t sizeWhenPruned = 0;
};

}  // namespace vantrel
