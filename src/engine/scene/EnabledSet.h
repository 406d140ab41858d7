#pragma once

#include <vector>

namespace vantrel {

/// The components of one type that a system looks after, in the order in which they were enabled. Each adds itself
/// when it is enabled and removes itself when it is disabled, so the set empties with the scenes.
template <class T>
class EnabledSet {
public:
    static void Add(T* component) { members.push_back(component); }
    static void Remove(T* component) { std::erase(members, component); }
    /// Nothing may be enabled or disabled during a loop over these.
    static const std::vector<T*>& All() { return members; }

private:
    static inline std::vector<T*> members;
};

}  // namespace vantrel
