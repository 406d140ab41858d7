/// JSON text to and from C++ values. A heavy header: include it from .cpp files only.
#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Members.h"
#include "engine/math/Math.h"

namespace vantrel {

/// A JSON value whose objects keep their members in order.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value that does not fit the type it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A vector is {"x": …, "y": …, "z": …}. Null, whether the whole or a member, and missing members read as 0.
class Vector3JsonConverter {
public:
    static Json Write(const Vec3& vector);
    static Vec3 Read(const Json& json);
};

enum class Formatting { None, Indented };

/// Handles booleans, numbers, enums, strings, Vec3, sequences, maps with string keys, optionals, pointers, and records
/// with a BOOST_DESCRIBE description. A record's members are written in order; when it is read, absent keys keep their
/// defaults and unknown keys are ignored. A pointer back to a record that is being written is left out.
class JsonHelper {
public:
    template <class T>
    static std::string Serialize(const T& obj, Formatting formatting = Formatting::None) {
        return Print(ToJson(obj), formatting);
    }

    /// Throws JsonError.
    template <class T>
    static T Deserialize(std::string_view json) {
        return FromJson<T>(Parse(json));
    }

    template <class T>
    static Json ToJson(const T& value) {
        return Writer().Write(value);
    }

    /// Throws JsonError.
    template <class T>
    static T FromJson(const Json& json);

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    static std::string Print(const Json& json, Formatting formatting);

private:
    template <class T>
    static constexpr bool kIsText = std::convertible_to<const T&, std::string_view>;
    template <class T>
    static constexpr bool kIsMap = requires {
        typename T::mapped_type;
    };
    template <class T>
    static constexpr bool kIsNullable = !kIsText<T> && requires(const T& value) {
        *value, static_cast<bool>(value);
    };

    class Writer {
    public:
        template <class T>
        Json Write(const T& value);

    private:
        using Identity = std::pair<const void*, const std::type_info*>;

        template <class T>
        bool LeadsBack(const T& value) const {
            if constexpr (kIsNullable<T>)
                return value && LeadsBack(*value);
            else
                return std::ranges::count(openRecords, Identity{&value, &typeid(T)}) > 0;
        }

        std::vector<Identity> openRecords;
    };

    static Json WriteFloat(float value);
    static float ReadFloat(const Json& json);
    static void Expect(bool holds, std::string_view what);
};

template <class T>
Json JsonHelper::Writer::Write(const T& value) {
    if constexpr (std::same_as<T, Vec3>) {
        return Vector3JsonConverter::Write(value);
    } else if constexpr (std::same_as<T, float>) {
        return WriteFloat(value);
    } else if constexpr (Described<T>) {
        Json object = Json::object();
        openRecords.emplace_back(&value, &typeid(T));
        ForEachField(value, [&](const char* name, const auto& member) {
            if (!LeadsBack(member)) object[name] = Write(member);
        });
        openRecords.pop_back();
        return object;
    } else if constexpr (kIsNullable<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (kIsMap<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value)
            if (!LeadsBack(entry)) object[key] = Write(entry);
        return object;
    } else if constexpr (std::ranges::range<T> && !kIsText<T> && !std::same_as<T, Json>) {
        Json array = Json::array();
        for (const auto& element : value)
            if (!LeadsBack(element)) array.push_back(Write(element));
        return array;
    } else {
        return value;
    }
}

template <class T>
T JsonHelper::FromJson(const Json& json) {
    T value{};
    if constexpr (std::same_as<T, Vec3>) {
        value = Vector3JsonConverter::Read(json);
    } else if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), "true or false");
        json.get_to(value);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::integral<T>) {
        Expect(json.is_number_integer(), "a whole number");
        Expect(
            json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>()),
            "a number within range");
        json.get_to(value);
    } else if constexpr (std::same_as<T, float>) {
        value = ReadFloat(json);
    } else if constexpr (std::floating_point<T>) {
        Expect(json.is_number(), "a number");
        json.get_to(value);
    } else if constexpr (kIsText<T>) {
        Expect(json.is_string(), "a string");
        json.get_to(value);
    } else if constexpr (Described<T>) {
        Expect(json.is_object(), "an object");
        ForEachField(value, [&]<class Member>(const char* name, Member& member) {
            if (json.contains(name)) member = FromJson<Member>(json[name]);
        });
    } else if constexpr (requires { typename T::element_type; }) {
        using Target = typename T::element_type;
        if (!json.is_null()) value = std::make_unique<Target>(FromJson<Target>(json));
    } else if constexpr (kIsNullable<T>) {
        if (!json.is_null()) value = FromJson<typename T::value_type>(json);
    } else if constexpr (kIsMap<T>) {
        Expect(json.is_object(), "an object");
        for (const auto& item : json.items())
            value.emplace(item.key(), FromJson<typename T::mapped_type>(item.value()));
    } else {
        Expect(json.is_array(), "an array");
        for (const Json& element : json) value.push_back(FromJson<typename T::value_type>(element));
    }
    return value;
}

}  // namespace vantrel
