/*
 * Holds ids only: a set of owned objects and a list of released ones, each with the key it was
 * stored under. `LevelCache` tracks an entry's objects when it is stored, and frees or abandons
 * them when the entry goes.
 */
#include "dorvan/cache/CacheLedger.h"

#include "dorvan/cache/LevelCacheKey.h"

namespace vantrel::Dorvan {

bool CacheLedger::Manages(ObjectId id) const {
    return ObjectTable::Find(id) && managed.contains(id);
}

void CacheLedger::Track(std::span<const ObjectId> objects) {
    managed.insert(objects.begin(), objects.end());
    // An object stored again leaves the list, or evicting its old key would destroy it while a
    // cache owns it. Dead ids go too.
    std::erase_if(abandoned, [this](const Abandoned& object) {
        return managed.contains(object.id) || !ObjectTable::Find(object.id);
    });
}

void CacheLedger::Free(std::span<const ObjectId> objects) {
    for (const ObjectId id : objects) {
        managed.erase(id);
        ObjectTable::DestroyAtEndOfFrame(id, 0);
    }
}

void CacheLedger::Abandon(std::string_view key, std::span<const ObjectId> objects) {
    for (const ObjectId id : objects) {
        managed.erase(id);
        abandoned.push_back({std::string(key), id});
    }
}

void CacheLedger::FreeAbandoned(std::string_view keepScene) {
    std::erase_if(abandoned, [keepScene](const Abandoned& object) {
        if (LevelCacheKey::ShouldKeep(object.key, keepScene)) return false;
        ObjectTable::DestroyAtEndOfFrame(object.id, 0);
        return true;
    });
}

}  // namespace vantrel::Dorvan
