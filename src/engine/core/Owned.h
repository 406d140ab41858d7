#pragma once

#include "engine/core/Object.h"

namespace vantrel {

/// A handle that destroys its target when it is reset, reassigned or destroyed. Like a `Transient` member, a copy of it
/// starts empty.
template <class T>
class Owned : public Handle<T> {
public:
    Owned() = default;
    explicit Owned(Handle<T> target) : Handle<T>(std::move(target)) {}
    Owned(const Owned&) : Handle<T>() {}
    Owned(Owned&& other) noexcept : Handle<T>(other.Release()) {}
    Owned& operator=(const Owned&) = delete;
    Owned& operator=(Owned&& other) noexcept {
        DestroyImmediate(std::exchange<Handle<T>>(*this, other.Release()));
        return *this;
    }
    ~Owned() { Reset(); }

    void Reset() { DestroyImmediate(Release()); }
    /// Gives the target up to the caller, alive.
    Handle<T> Release() { return std::exchange<Handle<T>>(*this, Handle<T>()); }
};

/// Makes an object that belongs to the result alone, even while an `OwnershipScope` is open.
template <std::derived_from<Object> T, class... Args>
Owned<T> CreateOwned(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    Owned<T> owned{Handle<T>(object.get())};
    ObjectTable::Adopt(std::move(object));
    return owned;
}

}  // namespace vantrel
