/// Engine objects and the handles through which everything refers to them.
///
/// An object lives from `Create` until `Destroy` or `DestroyImmediate`. From that moment its handles test false and
/// throw when used; its memory stays until the end of the frame, so code that is running inside it can return safely.
/// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vantrel {

/// A slot of the object table and the generation of its occupant. The default value names no object.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Base of everything that is held through a `Handle`: scene objects, components, meshes, textures, materials, data.
class Object {
public:
    Object();
    /// A copy is a new object with an identity of its own.
    Object(const Object& original);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const { return objectName; }
    virtual void SetName(std::string name) { objectName = std::move(name); }

    ObjectId Id() const { return objectId; }
    /// Counts up from 1 in order of creation, so it is the same on every run and serves as a stable sort key.
    int InstanceId() const { return instanceId; }

private:
    friend class ObjectTable;

    /// Called once by the destruction, while handles to this object still resolve.
    virtual void Dispose() {}

    ObjectId objectId;
    int instanceId;
    bool disposing = false;
    std::string objectName;
};

/// Thrown when a handle that is empty, or whose target has been destroyed, is used.
class DeadHandleError : public std::logic_error {
public:
    explicit DeadHandleError(const std::type_info& handleType);
};

/// The readable name of a type, without the project's namespace.
std::string TypeName(const std::type_info& type);

/// Owns every object and resolves identifiers.
class ObjectTable {
public:
    static Object* Find(ObjectId id) {
        return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].object : nullptr;
    }

    /// Takes over the memory of a new object.
    static void Adopt(std::unique_ptr<Object> object);
    static void Destroy(ObjectId id);
    static void DestroyAtEndOfFrame(ObjectId id, float delaySeconds);
    /// Carries out the destructions that are due and frees the memory of all destroyed objects. No code of any object
    /// may be running.
    static void Collect();

    /// Every live object, in order of creation.
    static std::vector<Object*> LiveObjects();
    /// The number of live objects of each type, by type name.
    static std::map<std::string, int> CountByType();
    /// Destroys whatever is left and restarts the instance numbers.
    static void Clear();

private:
    friend class Object;
    friend class CloneMap;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static ObjectId Reserve();
    static void Release(ObjectId id);

    static inline std::vector<Slot> slots;
};

/// While one exists, copying a handle to one of its originals yields a handle to that original's copy. This is what
/// lets plain copy constructors duplicate a tree of objects with its inner references intact.
class CloneMap {
public:
    /// Sets an identity aside for the copy of each original, so that references can point at copies not yet made.
    explicit CloneMap(const std::vector<const Object*>& originals);
    CloneMap(const CloneMap&) = delete;
    CloneMap& operator=(const CloneMap&) = delete;
    ~CloneMap();

    static bool IsActive() { return active != nullptr; }
    static ObjectId Translate(ObjectId id) { return active ? active->Lookup(id) : id; }

private:
    ObjectId Lookup(ObjectId id) const;

    static inline const CloneMap* active = nullptr;
    std::map<uint32_t, std::pair<ObjectId, ObjectId>> copies;  ///< original's slot to (original, copy)
};

/// A reference to an object that tests false once the object is destroyed, and can never dangle. It does not own.
/// T may be incomplete where a handle is only stored, copied or tested, and may be an interface of the object.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Handle(U* object)
        : id(object ? object->Id() : ObjectId{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : id(other.Id()) {}

    Handle(const Handle& other) : id(CloneMap::Translate(other.id)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(const Handle&) = default;
    Handle& operator=(Handle&&) noexcept = default;

    explicit operator bool() const { return ObjectTable::Find(id) != nullptr; }

    /// The target, or null when there is none. Do not keep the pointer beyond the current frame.
    T* Get() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(ObjectTable::Find(id));
        } else {
            return dynamic_cast<T*>(ObjectTable::Find(id));
        }
    }

    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object) throw DeadHandleError(typeid(T));
        return *object;
    }

    /// A handle to the same object when it is a U, else an empty one.
    template <class U>
    Handle<U> As() const {
        Handle<U> result;
        if (dynamic_cast<U*>(ObjectTable::Find(id))) result.id = id;
        return result;
    }

    ObjectId Id() const { return id; }

    /// Handles are equal when they lead to the same object; all that lead to none are equal.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return ObjectTable::Find(id) == ObjectTable::Find(other.Id());
    }
    bool operator==(const Object* object) const { return ObjectTable::Find(id) == object; }

private:
    template <class>
    friend class Handle;

    ObjectId id;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Destroys the target at the end of the frame in which `delaySeconds` of game time have passed; outside play mode, at
/// once. A handle without a target is ignored.
template <class T>
void Destroy(const Handle<T>& handle, float delaySeconds = 0) {
    ObjectTable::DestroyAtEndOfFrame(handle.Id(), delaySeconds);
}

/// Destroys the target now. A handle without a target is ignored.
template <class T>
void DestroyImmediate(const Handle<T>& handle) {
    ObjectTable::Destroy(handle.Id());
}

/// The number of live objects that are a T.
template <class T>
int CountLive() {
    int count = 0;
    for (Object* object : ObjectTable::LiveObjects()) count += dynamic_cast<T*>(object) != nullptr;
    return count;
}

/// Owns a set of objects and destroys them, newest first, when it is cleared or destroyed.
class ObjectOwner {
public:
    ObjectOwner() = default;
    ObjectOwner(const ObjectOwner&) = delete;
    ObjectOwner& operator=(const ObjectOwner&) = delete;
    ~ObjectOwner() { Clear(); }

    void Add(ObjectId id) { owned.push_back(id); }
    void Clear();

private:
    std::vector<ObjectId> owned;
};

/// Hands every object created during its life to an owner. Scopes nest, and the innermost one holds.
class OwnershipScope {
public:
    explicit OwnershipScope(ObjectOwner& owner) : outer(std::exchange(current, &owner)) {}
    OwnershipScope(const OwnershipScope&) = delete;
    OwnershipScope& operator=(const OwnershipScope&) = delete;
    ~OwnershipScope() { current = outer; }

    /// Hands an object to the innermost scope's owner, if a scope is open.
    static void Claim(ObjectId id) {
        if (current) current->Add(id);
    }

private:
    static inline ObjectOwner* current = nullptr;
    ObjectOwner* outer;
};

/// Makes an object. The caller destroys it, unless an `OwnershipScope` is open (as it is while a scene or a shared
/// resource is being built).
template <std::derived_from<Object> T, class... Args>
Handle<T> Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    Handle<T> handle = object.get();
    ObjectTable::Adopt(std::move(object));
    OwnershipScope::Claim(handle.Id());
    return handle;
}

}  // namespace vantrel

/// For look-ups only: the order of a hashed container is not the same on every run.
template <>
struct std::hash<vantrel::ObjectId> {
    size_t operator()(vantrel::ObjectId id) const noexcept { return size_t{id.generation} << 32U ^ id.slot; }
};
