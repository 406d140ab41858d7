#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace vantrel::Dorvan {

/// The entries of an authored list that are present, active and enabled, in order.
template <class T>
std::vector<Handle<T>> ActiveOf(std::vector<Handle<T>> components) {
    std::erase_if(components,
                  [](const Handle<T>& component) { return !component || !component->IsActiveAndEnabled(); });
    return components;
}

}  // namespace vantrel::Dorvan
