#pragma once

#include "engine/core/Owned.h"

namespace vantrel {

/// The copies of shared assets that a component has made for itself. An instantiated component goes on using its
/// original's copies until it asks for its own, so each lives until the last such component is gone.
template <class T>
class PrivateCopies {
public:
    /// Points `slot` at a copy of its target that `holder` alone changes, unless it does already.
    const Handle<T>& MakePrivate(Handle<T>& slot, const Object& holder) {
        const auto isInSlot = [&](const Copy& copy) { return copy.maker == holder.Id() && slot == copy.asset->Get(); };
        if (!slot || std::ranges::any_of(copies, isInSlot)) return slot;
        copies.push_back({holder.Id(), std::make_shared<Owned<T>>(CreateOwned<T>(*slot))});
        slot = *copies.back().asset;
        slot->SetName(slot->Name() + " (Instance)");
        return slot;
    }

private:
    struct Copy {
        ObjectId maker;
        std::shared_ptr<Owned<T>> asset;
    };
    std::vector<Copy> copies;
};

}  // namespace vantrel
