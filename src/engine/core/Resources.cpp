#include "engine/core/Resources.h"

#include <map>
#include <string>

namespace vantrel::Resources {
namespace {

struct Entry {
    Builder build;
    Handle<Object> object;
};

std::map<std::string, Entry, std::less<>> entries;

ObjectOwner& Owner() {
    static ObjectOwner owner;
    return owner;
}

}  // namespace

void Register(std::string_view name, Builder build) {
    entries[std::string(name)] = {std::move(build), nullptr};
}

Handle<Object> Find(std::string_view name, const Builder& fallback) {
    auto found = entries.find(name);
    if (found == entries.end()) found = entries.emplace(name, Entry{}).first;
    Entry& entry = found->second;
    const Builder& build = entry.build ? entry.build : fallback;
    if (!entry.object && build) {
        const OwnershipScope scope(Owner());
        entry.object = build();
    }
    return entry.object;
}

void Clear() {
    Owner().Clear();
    entries.clear();
}

}  // namespace vantrel::Resources
