#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel::Dorvan {

/// Which objects a level cache owns: the part of `LevelCache` that is the same for every kind of entry.
class CacheLedger {
public:
    bool Manages(ObjectId id) const;
    void Track(std::span<const ObjectId> objects);
    /// Destroys the objects at the end of the frame.
    void Free(std::span<const ObjectId> objects);
    /// Leaves the objects to whoever holds them. Since possibly nobody does, they are remembered for `FreeAbandoned`.
    void Abandon(std::string_view key, std::span<const ObjectId> objects);
    /// Destroys what is still alive of the abandoned objects of all other scenes.
    void FreeAbandoned(std::string_view keepScene);

private:
    struct Abandoned {
        std::string key;
        ObjectId id;
    };

    std::unordered_set<ObjectId> managed;
    std::vector<Abandoned> abandoned;
};

}  // namespace vantrel::Dorvan
