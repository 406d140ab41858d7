#pragma once

#include "engine/math/Color.h"

namespace vantrel {

struct LevelScene;

/// A dressing that fills the air ahead of the camera with specks, for the car to rush through.
struct Motes {
    enum class Kind { Leaves, Stardust };

    Kind kind = Kind::Leaves;
    Color from;  ///< each has a colour between these two
    Color to;

    void operator()(LevelScene& scene) const;
};

}  // namespace vantrel
