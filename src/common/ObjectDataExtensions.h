/// Snapshots of the members that an object's class describes (see engine/core/Members.h), and a test for listeners.
/// A heavy header: include it from .cpp files only.
#pragma once

#include <any>
#include <string>

#include <nlohmann/ordered_map.hpp>

#include "engine/core/Event.h"
#include "engine/core/Members.h"

namespace vantrel::Extensions {

/// Values by member name, in the order of their insertion. A handle or a pointer among them shares its target.
using MemberValues = nlohmann::ordered_map<std::string, std::any>;

struct ObjectData {
    static constexpr BindingFlags BINDING_FLAGS =
        BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

    MemberValues propertiesDictionary;
    MemberValues fieldInfosDictionary;
};

/// A property is only taken if it can be written too.
MemberValues ReadMembers(Inspection<const void> object, Member::Kind kind, BindingFlags selection);
/// Entries that name no selected, writable member are skipped. A value of the wrong type throws std::invalid_argument.
void WriteMembers(Inspection<void> object, Member::Kind kind, const MemberValues& values, BindingFlags selection);

template <class T>
MemberValues GetPropertiesDictionary(const T& object, BindingFlags selection = ObjectData::BINDING_FLAGS) {
    return ReadMembers(Inspect(object), Member::Kind::Property, selection);
}

template <class T>
MemberValues GetFieldInfosDictionary(const T& object, BindingFlags selection = ObjectData::BINDING_FLAGS) {
    return ReadMembers(Inspect(object), Member::Kind::Field, selection);
}

template <class T>
void SetPropertiesDictionary(T& object, const MemberValues& values,
                             BindingFlags selection = ObjectData::BINDING_FLAGS) {
    WriteMembers(Inspect(object), Member::Kind::Property, values, selection);
}

template <class T>
void SetFieldInfosDictionary(T& object, const MemberValues& values,
                             BindingFlags selection = ObjectData::BINDING_FLAGS) {
    WriteMembers(Inspect(object), Member::Kind::Field, values, selection);
}

template <class T>
ObjectData GetObjectData(const T& object) {
    return {GetPropertiesDictionary(object), GetFieldInfosDictionary(object)};
}

/// The fields come last, so they hold over whatever a property's setter does to them.
template <class T>
void SetObjectData(T& object, const ObjectData& data) {
    SetPropertiesDictionary(object, data.propertiesDictionary);
    SetFieldInfosDictionary(object, data.fieldInfosDictionary);
}

/// Whether a click calls this member function of `target`, be the listener authored or added by code.
template <class Method>
requires std::is_member_function_pointer_v<Method>
bool IsListeningToAction(const Event<>& clickEvent, const Object* target, Method method) {
    return target && method && clickEvent.Contains(target, method);
}

bool IsListeningToAction(const Event<>& clickEvent, void (*function)());

}  // namespace vantrel::Extensions
