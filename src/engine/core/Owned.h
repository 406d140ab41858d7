#pragma once

#include <type_traits>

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

/// Whether a record that holds `Owned` members keeps them when a container moves it. A growing `std::vector` copies the
/// elements whose move may throw, and such a copy starts empty while the original destroys the target with itself.
/// GLM's vectors declare no move and a copy that may throw, so a record with one among its members is copied too. A
/// record kept in a vector states `static_assert(KeepsOwned<Record>);` beside its definition, and a record that does
/// not pass is kept in a list or a deque, which do not move their elements as they grow.
template <class T>
concept KeepsOwned = std::is_nothrow_move_constructible_v<T>;

/// Makes an object that belongs to the result alone, even while an `OwnershipScope` is open.
template <std::derived_from<Object> T, class... Args>
Owned<T> CreateOwned(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    Owned<T> owned{Handle<T>(object.get())};
    ObjectTable::Adopt(std::move(object));
    return owned;
}

}  // namespace vantrel
