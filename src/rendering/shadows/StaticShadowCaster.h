#pragma once

#include "rendering/shadows/ShadowCaster.h"

namespace vantrel {

/// Has scenery baked into the static shadow maps: its own renderer, or with `includeChildren` its active subtree.
class StaticShadowCaster : public ShadowCaster<StaticShadowCaster, false> {};

}  // namespace vantrel
