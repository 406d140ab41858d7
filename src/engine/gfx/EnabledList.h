#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

/// The components of one kind that are active and enabled, oldest first. They add themselves when they are enabled and
/// need not leave: the list drops the others whenever it is read.
template <class T>
class EnabledList {
public:
    void Add(T& component) {
        if (listed.insert(component.Id()).second) members.emplace_back(&component);
    }

    const std::vector<Handle<T>>& Members() {
        std::erase_if(members, [&](const Handle<T>& member) {
            return !(member && member->IsActiveAndEnabled()) && listed.erase(member.Id()) > 0;
        });
        return members;
    }

private:
    std::vector<Handle<T>> members;
    std::unordered_set<ObjectId> listed;
};

}  // namespace vantrel
