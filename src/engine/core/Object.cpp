/*
 * Gives objects their identity, resolves it for handles and frees memory in two stages. An id is a
 * slot plus a generation; releasing the slot raises the generation, so older ids stop resolving.
 * Destroy runs Dispose, releases the id and parks the memory, which Collect frees later. CloneMap
 * reserves ids before the copies exist, and the copy constructor takes them over. The bookkeeping
 * sits in one static storage, without locking.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/Time.h"

namespace vantrel {
namespace {

struct PendingDestruction {
    ObjectId id;
    float dueTime;  ///< game time, s
};

struct Storage {
    std::vector<uint32_t> freeSlots;
    std::unordered_map<ObjectId, std::unique_ptr<Object>> owned;
    std::vector<std::unique_ptr<Object>> destroyed;
    std::vector<PendingDestruction> pending;
    int lastInstanceId = 0;
};

Storage storage;

}  // namespace

Object::Object() : objectId(ObjectTable::Reserve()), instanceId(++storage.lastInstanceId) {
    ObjectTable::slots[objectId.slot].object = this;
}

Object::Object(const Object& original)
    : objectId(CloneMap::Translate(original.objectId)),
      instanceId(++storage.lastInstanceId),
      objectName(original.objectName) {
    // An unchanged id means that no copy was planned for this object, so it needs a new one;
    // sharing it would overwrite the original's slot.
    if (objectId == original.objectId) objectId = ObjectTable::Reserve();
    ObjectTable::slots[objectId.slot].object = this;
}

Object::~Object() {
    ObjectTable::Release(objectId);
}

DeadHandleError::DeadHandleError(const std::type_info& handleType)
    : std::logic_error(fmt::format("The {} is missing or has been destroyed.", TypeName(handleType))) {}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"vantrel::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

ObjectId ObjectTable::Reserve() {
    if (storage.freeSlots.empty()) {
        storage.freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const uint32_t slot = storage.freeSlots.back();
    storage.freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

void ObjectTable::Release(ObjectId id) {
    Slot& slot = slots[id.slot];
    if (slot.generation != id.generation) return;
    // Slot 5 at generation 1 moves to 2: handles holding {5, 1} no longer match, even once the
    // slot is reused.
    slot = {nullptr, id.generation + 1};
    storage.freeSlots.push_back(id.slot);
}

void ObjectTable::Adopt(std::unique_ptr<Object> object) {
    const ObjectId id = object->Id();
    storage.owned.emplace(id, std::move(object));
}

void ObjectTable::Destroy(ObjectId id) {
    Object* object = Find(id);
    // The flag stops a Dispose that destroys its own object from being run again.
    if (!object || std::exchange(object->disposing, true)) return;
    object->Dispose();
    Release(id);
    if (auto entry = storage.owned.extract(id)) storage.destroyed.push_back(std::move(entry.mapped()));
}

void ObjectTable::DestroyAtEndOfFrame(ObjectId id, float delaySeconds) {
    if (!Time::IsPlaying()) {
        Destroy(id);
    } else if (Find(id)) {
        storage.pending.push_back({id, Time::Now() + delaySeconds});
    }
}

void ObjectTable::Collect() {
    // Destroying an object, or freeing one, may ask for further destructions.
    for (bool busy = true; busy;) {
        std::vector<ObjectId> due;
        std::erase_if(storage.pending, [&](const PendingDestruction& entry) {
            // Entries not yet due are dropped early if their target is already gone.
            if (entry.dueTime > Time::Now()) return !Find(entry.id);
            due.push_back(entry.id);
            return true;
        });
        for (const ObjectId id : due) Destroy(id);
        busy = !storage.destroyed.empty();
        // Swapped out first, since destructors may add to the list while it is being cleared; the
        // loop then takes another pass.
        std::exchange(storage.destroyed, {}).clear();
    }
}

std::vector<Object*> ObjectTable::LiveObjects() {
    std::vector<Object*> objects;
    for (const Slot& slot : slots) {
        if (slot.object) objects.push_back(slot.object);
    }
    // Slots are reused, so slot order is not creation order.
    std::ranges::sort(objects, {}, &Object::InstanceId);
    return objects;
}

std::map<std::string, int> ObjectTable::CountByType() {
    std::map<std::string, int> counts;
    for (const Object* object : LiveObjects()) ++counts[TypeName(typeid(*object))];
    return counts;
}

void ObjectTable::Clear() {
    // One Destroy may take other objects of this snapshot with it; their pointers stay readable
    // because parked memory is freed only in Collect.
    for (const Object* object : LiveObjects()) Destroy(object->Id());
    storage.pending.clear();
    Collect();
    storage.lastInstanceId = 0;
}

CloneMap::CloneMap(const std::vector<const Object*>& originals) {
    if (active) throw std::logic_error("A copy constructor must not instantiate anything.");
    for (const Object* original : originals) copies[original->Id().slot] = {original->Id(), ObjectTable::Reserve()};
    active = this;
}

CloneMap::~CloneMap() {
    active = nullptr;
    for (const auto& [slot, ids] : copies) {
        // Ids whose copy was not made go back; otherwise their slots would stay reserved.
        if (!ObjectTable::Find(ids.second)) ObjectTable::Release(ids.second);
    }
}

ObjectId CloneMap::Lookup(ObjectId id) const {
    const auto entry = copies.find(id.slot);
    // The whole id is compared, so a stale handle to an earlier occupant of the slot is not
    // redirected.
    return entry != copies.end() && entry->second.first == id ? entry->second.second : id;
}

void ObjectOwner::Clear() {
    while (!owned.empty()) {
        const ObjectId id = owned.back();
        // Removed before Destroy, whose Dispose may add to this owner or clear it.
        owned.pop_back();
        ObjectTable::Destroy(id);
    }
}

}  // namespace vantrel
