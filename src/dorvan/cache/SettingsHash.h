#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/math/Math.h"

namespace vantrel::Dorvan {

/// Folds the settings that a cached result was built from into one number, to notice when they have changed:
///
///     const int hash = SettingsHash().Add(resolution).Add(worldSize).Add(sunDirection).Value();
///
/// It starts at 17, and each value v makes it hash x 31 + v, wrapping in 32 bits.
class SettingsHash {
public:
    /// Integers, switches and enumerators count as their number.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> SettingsHash& Add(T value) {
        hash = hash * 31 + static_cast<uint32_t>(value);
        return *this;
    }
    /// As its bit pattern; both zeros count as 0, and not-a-number as infinity.
    SettingsHash& Add(float value);
    SettingsHash& Add(const Vec3& vector);
    /// Row by row.
    SettingsHash& Add(const Mat4& matrix);
    /// As one value, which is only stable within a process.
    SettingsHash& Add(std::string_view text);

    int32_t Value() const { return static_cast<int32_t>(hash); }

private:
    uint32_t hash = 17;
};

}  // namespace vantrel::Dorvan
