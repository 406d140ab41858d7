/// Multicast events.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

/// Keeps a handler made by `Event::Listen` subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> subscribed)
        : token(subscribed.get(), [subscribed](bool* flag) { *flag = false; }) {}

private:
    std::shared_ptr<bool> token;
};

/// The identity of a function or member function, whatever its type.
class FunctionKey {
public:
    FunctionKey() = default;

    template <class Function>
    requires std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>
    explicit FunctionKey(Function function) {
        static_assert(sizeof(function) <= sizeof(bytes));
        std::memcpy(bytes.data(), &function, sizeof(function));
    }

    bool operator==(const FunctionKey&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

/// Calls its handlers in the order of their subscription. Handlers may subscribe and unsubscribe while it is being
/// raised: one added then is first called by the next raise, one removed then is not called any more. A handler is
/// dropped when its owner is destroyed.
///
/// A copy of an event keeps only the handlers added with `Bind`.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& original) {
        for (const auto& handler : original.handlers) {
            if (!handler->authored || !handler->subscribed) continue;
            handlers.push_back(std::make_shared<Handler>(*handler));
            handlers.back()->owner = CloneMap::Translate(handler->owner);
        }
    }
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    /// Subscribes `handler` for the life of `owner`. It is a member function of the owner, by which `Remove` and
    /// `Contains` know it, or any other callable.
    template <std::derived_from<Object> Owner, class Function>
    void Add(Owner* owner, Function handler) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Append(owner->Id(), FunctionKey(handler),
                   [handler](Object* self, Args... args) { (static_cast<Owner*>(self)->*handler)(args...); });
        } else {
            Append(owner->Id(), {},
                   [handler = std::move(handler)](Object*, Args... args) mutable { handler(args...); });
        }
    }

    /// Subscribes a free or static function.
    void Add(void (*function)(Args...)) {
        Append({}, FunctionKey(function), [function](Object*, Args... args) { function(args...); });
    }

    /// Like `Add` with a member function, but authored: when a tree is instantiated, the copy of this event calls the
    /// copy of the owner. The `fixed` arguments are passed before the event's own; handles among them follow the copy.
    template <std::derived_from<Object> Owner, class Method, class... Fixed>
    void Bind(Owner* owner, Method method, Fixed... fixed) {
        Append(owner->Id(), FunctionKey(method), [method, fixed...](Object* self, Args... args) {
            (static_cast<Owner*>(self)->*method)(fixed..., args...);
        }).authored = true;
    }

    /// Subscribes code that belongs to no object, until the returned subscription is dropped.
    Subscription Listen(std::function<void(Args...)> function) {
        Append({}, {}, [function = std::move(function)](Object*, Args... args) { function(args...); });
        return Subscription({handlers.back(), &handlers.back()->subscribed});
    }

    /// Unsubscribes the latest subscription of this member function, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        if (Handler* handler = FindLast(owner->Id(), FunctionKey(method))) handler->subscribed = false;
    }

    void Remove(void (*function)(Args...)) {
        if (Handler* handler = FindLast({}, FunctionKey(function))) handler->subscribed = false;
    }

    /// Unsubscribes every handler of one owner.
    void RemoveAll(const Object* owner) {
        for (const auto& handler : handlers) handler->subscribed &= handler->owner != owner->Id();
    }

    void Clear() {
        for (const auto& handler : handlers) handler->subscribed = false;
    }

    template <class Method>
    bool Contains(const Object* owner, Method method) const {
        return FindLast(owner->Id(), FunctionKey(method)) != nullptr;
    }

    bool Contains(void (*function)(Args...)) const { return FindLast({}, FunctionKey(function)) != nullptr; }

    bool HasHandlers() const {
        return std::ranges::any_of(handlers, [](const auto& handler) { return handler->IsLive(); });
    }

    /// What a handler throws reaches the caller, and the remaining handlers are not called.
    void Raise(Args... args) const {
        const auto snapshot = handlers;
        for (const auto& handler : snapshot) {
            if (handler->IsLive()) handler->call(ObjectTable::Find(handler->owner), args...);
        }
    }

private:
    struct Handler {
        ObjectId owner;
        FunctionKey key;
        std::function<void(Object*, Args...)> call;
        bool subscribed = true;
        bool authored = false;

        bool IsLive() const { return subscribed && (owner == ObjectId{} || ObjectTable::Find(owner)); }
    };

    Handler& Append(ObjectId owner, FunctionKey key, std::function<void(Object*, Args...)> call) {
        std::erase_if(handlers, [](const auto& handler) { return !handler->IsLive(); });
        return *handlers.emplace_back(std::make_shared<Handler>(Handler{owner, key, std::move(call)}));
    }

    Handler* FindLast(ObjectId owner, FunctionKey key) const {
        const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
            return handler->IsLive() && handler->owner == owner && handler->key == key;
        });
        return found == handlers.rend() ? nullptr : found->get();
    }

    std::vector<std::shared_ptr<Handler>> handlers;
};

}  // namespace vantrel
