/*
 * Reduces each setting to integers for the 32-bit hash; the order of the calls counts.
 */
#include "dorvan/cache/SettingsHash.h"

#include <bit>
#include <functional>

namespace vantrel::Dorvan {

SettingsHash& SettingsHash::Add(float value) {
    // 0 and -0 are equal but differ in their bits. From 17, either gives 17 x 31 + 0 = 527.
    if (value == 0) return Add(0);
    return Add(std::bit_cast<uint32_t>(std::isnan(value) ? kInfinity : value));
}

SettingsHash& SettingsHash::Add(const Vec3& vector) {
    return Add(vector.x).Add(vector.y).Add(vector.z);
}

SettingsHash& SettingsHash::Add(const Mat4& matrix) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) Add(matrix[column][row]);
    }
    return *this;
}

SettingsHash& SettingsHash::Add(std::string_view text) {
    return Add(std::hash<std::string_view>()(text));
}

}  // namespace vantrel::Dorvan
