/*
 * Keeps the run-time register of exposed classes and turns raw accessor entries into properties.
 * Registration fills a map keyed by type, and Find reads it. While a table is built, getters and
 * setters arrive as separate entries, which are then merged by name and type.
 */
#include "engine/core/Members.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <typeindex>

#include <fmt/core.h>

#include "engine/core/Object.h"

namespace vantrel {
namespace {

constexpr std::string_view kSetterPrefix = "Set";

std::map<std::type_index, const MemberTable*>& ExposedTables() {
    // Created on first use, so ExposedType constants in any source file can register during static
    // initialization.
    static std::map<std::type_index, const MemberTable*> tables;
    return tables;
}

bool IsGetterOf(const Member& getter, const Member& setter) {
    const std::string_view name = getter.name;
    // A getter volume or Volume pairs with SetVolume if both use the same type.
    return getter.kind == Member::Kind::Property && getter.get && *getter.type == *setter.type &&
           setter.name == fmt::format("{}{:c}{}", kSetterPrefix, std::toupper(name.front()), name.substr(1));
}

}  // namespace

void Member::Write(void* object, const std::any& value) const {
    // Nothing is converted: an int for a float member throws.
    if (value.type() != *type) {
        throw std::invalid_argument(
            fmt::format("The member '{}' takes a {}, not a {}.", name, TypeName(*type), TypeName(value.type())));
    }
    set(object, value);
}

const MemberTable* MemberTable::Find(const std::type_info& type) {
    const auto found = ExposedTables().find(type);
    return found == ExposedTables().end() ? nullptr : found->second;
}

void MemberTable::Expose(const std::type_info& type, const MemberTable& table) {
    ExposedTables()[type] = &table;
}

void MemberTable::PairAccessors() {
    for (Member& setter : members) {
        if (setter.get) continue;
        const auto getter = std::ranges::find_if(members, [&](const Member& m) { return IsGetterOf(m, setter); });
        if (getter != members.end()) {
            // The setter's entry is left empty and erased below.
            getter->set = std::exchange(setter.set, nullptr);
        } else if (setter.name.starts_with(kSetterPrefix)) {
            // A setter without a getter stays as a write-only property: SetFoo becomes Foo.
            setter.name.remove_prefix(kSetterPrefix.size());
        } else {
            setter.set = nullptr;
        }
    }
    std::erase_if(members, [](const Member& member) { return !member.get && !member.set; });
}

}  // namespace vantrel
