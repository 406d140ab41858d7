/*
 * Stores shader properties by numeric id and turns names into those ids. A name gets its number
 * from one table for the whole program, so equal names give equal ids. Blocks keep their entries
 * sorted by id, which both writing and finding rely on for their binary search. Vector arrays are
 * stored as flat floats, four to a vector, and regrouped on reading.
 */
#include "engine/gfx/PropertyBlock.h"

#include <deque>
#include <unordered_map>

namespace vantrel {
namespace {

struct NameTable {
    // The map's keys are views into these strings. A deque leaves its elements in place when it
    // grows at the end; a vector would move them and leave the keys dangling.
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, uint32_t> indices{{"", 0}};
};

NameTable& Names() {
    // Built on the first call, so ids can also be made while other static objects are being
    // initialised.
    static NameTable table;
    return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& [names, indices] = Names();
    auto found = indices.find(name);
    if (found == indices.end()) {
        // Read before the name is added, because adding it changes the size.
        const auto next = static_cast<uint32_t>(names.size());
        found = indices.emplace(names.emplace_back(name), next).first;
    }
    index = found->second;
}

const std::string& PropertyId::Name() const {
    return Names().names[index];
}

void PropertyBlock::SetFloatArray(PropertyId id, std::span<const float> values) {
    Set(id, std::vector<float>(values.begin(), values.end()));
}

void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vec4> values) {
    std::vector<float> floats;
    floats.reserve(values.size() * 4);
    for (const Vec4& value : values) floats.insert(floats.end(), {value.x, value.y, value.z, value.w});
    Set(id, std::move(floats));
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return Get(id, static_cast<float>(GetInt(id)));
}

std::vector<Vec4> PropertyBlock::GetVectorArray(PropertyId id) const {
    const std::vector<float> floats = GetFloatArray(id);
    std::vector<Vec4> vectors;
    // Floats left over after the last full group of four are dropped: 10 floats give 2 vectors.
    for (size_t i = 0; i + 3 < floats.size(); i += 4) {
        vectors.emplace_back(floats[i], floats[i + 1], floats[i + 2], floats[i + 3]);
    }
    return vectors;
}

void PropertyBlock::Set(PropertyId id, Value value) {
    // Finds either the entry itself or the place where a new one keeps the order.
    const auto place = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    if (place != entries.end() && place->id == id) {
        place->value = std::move(value);
    } else {
        entries.insert(place, {id, std::move(value)});
    }
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto place = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    // The search stops at the first id that is not smaller, which may belong to another property,
    // so equality is checked too.
    return place != entries.end() && place->id == id ? &place->value : nullptr;
}

PropertyBlock& ShaderGlobals() {
    static PropertyBlock globals;
    return globals;
}

}  // namespace vantrel
