#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

/// Covers the whole screen while scenes change.
class TransitionScreen : public Viewport {};

}  // namespace vantrel
