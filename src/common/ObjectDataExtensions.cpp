#include "common/ObjectDataExtensions.h"

namespace vantrel::Extensions {

MemberValues ReadMembers(Inspection<const void> object, Member::Kind kind, BindingFlags selection) {
    MemberValues values;
    for (const Member& member : object.members) {
        if (member.Is(kind, selection) && member.get && (member.set || kind == Member::Kind::Field))
            values[std::string(member.name)] = member.get(object.address);
    }
    return values;
}

void WriteMembers(Inspection<void> object, Member::Kind kind, const MemberValues& values, BindingFlags selection) {
    for (const auto& [name, value] : values) {
        for (const Member& member : object.members) {
            if (member.name == name && member.Is(kind, selection) && member.set) member.Write(object.address, value);
        }
    }
}

bool IsListeningToAction(const Event<>& clickEvent, void (*function)()) {
    return function && clickEvent.Contains(function);
}

}  // namespace vantrel::Extensions
