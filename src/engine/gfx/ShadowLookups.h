#pragma once

#include <array>

namespace vantrel {

/// Which shadow maps a shader reads. Each level includes those before it.
enum class ShadowLookups { None, Baked, All };

inline constexpr std::array kAllShadowLookups = {ShadowLookups::None, ShadowLookups::Baked, ShadowLookups::All};

}  // namespace vantrel
