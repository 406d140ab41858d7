#pragma once

#include "engine/core/Object.h"

namespace vantrel {

class LayoutGroup;

namespace Extensions {

/// Has a layout worked out afresh over the next frames. The run controller hosts that, so a level must be loaded.
void Update(const Handle<LayoutGroup>& layoutGroup);

}  // namespace Extensions
}  // namespace vantrel
