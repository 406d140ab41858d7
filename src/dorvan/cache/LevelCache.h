/// Every retry reloads its level. What is costly to build is therefore kept across scene loads, in one cache for each
/// kind of result, until another level starts. A cache is declared by its entry:
///
///     struct RopeCacheEntry {
///         static constexpr std::string_view kCacheName = "RopeCache";
///
///         Handle<Mesh> mesh;
///         int settingsHash = 0;
///
///         std::vector<ObjectId> OwnedObjects() const { return {mesh.Id()}; }
///         bool IsStorable() const { return bool(mesh); }
///         bool Suits(int wantedHash) const { return settingsHash == wantedHash; }  // optional; TryGet's arguments
///     };
///     using RopeCache = LevelCache<RopeCacheEntry>;
///
/// A stored object belongs to the cache: its users let go of it with `DestroyUnlessManaged`. Main thread only.
#pragma once

#include <map>
#include <optional>

#include "dorvan/cache/CacheLedger.h"
#include "dorvan/cache/LevelCacheKey.h"
#include "dorvan/cache/LevelCacheRegistry.h"
#include "engine/core/Hooks.h"

namespace vantrel::Dorvan {

/// What becomes of the objects of an entry that is replaced, or found unfit by a look-up.
enum class StaleObjects {
    Abandon,  ///< whoever still holds them owns them again
    Destroy,
};

template <class EntryType, StaleObjects kStaleObjects = StaleObjects::Abandon>
class LevelCache {
public:
    using Entry = EntryType;

    /// The entry under the key, if it is still storable and suits `wanted`. One that is not, or does not, is dropped.
    template <class... Wanted>
    static std::optional<Entry> TryGet(const std::string& key, const Wanted&... wanted) {
        const auto found = Entries().find(key);
        if (found == Entries().end()) return std::nullopt;
        if (IsFit(found->second, wanted...)) return found->second;
        Drop(key);
        return std::nullopt;
    }

    /// Takes over the entry's objects. Ignored for an empty key or an entry that is not storable.
    static void Store(const std::string& key, Entry entry) {
        if (key.empty() || !entry.IsStorable()) return;
        const std::vector<ObjectId> objects = entry.OwnedObjects();
        DropExcept(key, objects);
        Entries().emplace(key, std::move(entry));
        ledger.Track(objects);
    }

    static void Drop(const std::string& key) { DropExcept(key, {}); }

    template <class T>
    static bool ManagedByCache(const Handle<T>& object) {
        return ledger.Manages(object.Id());
    }

    /// Empties the handle, and destroys its target (at the end of the frame) unless that is the cache's.
    template <class T>
    static void DestroyUnlessManaged(Handle<T>& object) {
        if (!ManagedByCache(object)) Destroy(object);
        object = nullptr;
    }

    /// The same, at once.
    template <class T>
    static void DestroyImmediateUnlessManaged(Handle<T>& object) {
        if (!ManagedByCache(object)) DestroyImmediate(object);
        object = nullptr;
    }

    /// Removes the entries of all other scenes, and destroys their objects at the end of the frame.
    static void EvictExcept(std::string_view keepScene) {
        std::erase_if(Entries(), [keepScene](const auto& stored) {
            if (LevelCacheKey::ShouldKeep(stored.first, keepScene)) return false;
            ledger.Free(stored.second.OwnedObjects());
            return true;
        });
        ledger.FreeAbandoned(keepScene);
    }

    /// Runs at start-up.
    static void RegisterWithLevelCacheRegistry() { LevelCacheRegistry::Register(Entry::kCacheName, &EvictExcept); }

protected:
    static std::map<std::string, Entry>& Entries() {
        // A static member of a template only exists once something refers to it.
        static_cast<void>(&registration);
        static std::map<std::string, Entry> entries;
        return entries;
    }

private:
    template <class... Wanted>
    static bool IsFit(const Entry& entry, const Wanted&... wanted) {
        if constexpr (sizeof...(Wanted) > 0 || requires { &Entry::Suits; }) {
            return entry.IsStorable() && entry.Suits(wanted...);
        } else {
            return entry.IsStorable();
        }
    }

    static void DropExcept(const std::string& key, const std::vector<ObjectId>& spared) {
        const auto dropped = Entries().extract(key);
        if (!dropped) return;
        std::vector<ObjectId> stale = dropped.mapped().OwnedObjects();
        std::erase_if(stale, [&](ObjectId id) { return std::ranges::count(spared, id) > 0; });
        if constexpr (kStaleObjects == StaleObjects::Destroy) {
            ledger.Free(stale);
        } else {
            ledger.Abandon(key, stale);
        }
    }

    static inline CacheLedger ledger;
    static inline const StartupHook registration{&RegisterWithLevelCacheRegistry};
};

}  // namespace vantrel::Dorvan
