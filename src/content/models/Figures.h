/// The onlookers, all a little larger than life.
#pragma once

#include "content/models/Model.h"

namespace vantrel::Models {

Model Sheep();
Model Cow();
Model Penguin();
/// 4 m tall with its hat.
Model Snowman();

}  // namespace vantrel::Models
