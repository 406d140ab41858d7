/// The active graphics of all canvases as one list, which drawing and hit tests share.
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace vantrel {

/// A graphic with what it inherits from above. Valid until game code runs again.
struct CanvasElement {
    Graphic* graphic = nullptr;
    Canvas* root = nullptr;
    int sortingOrder = 0;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// The elements of one outermost canvas, in drawing order.
std::vector<CanvasElement> CollectElements(Canvas& root);

/// The elements of all canvases that `include` accepts, in drawing order: overlays last.
std::vector<CanvasElement> CollectElements(bool (*include)(const Canvas& root));

}  // namespace vantrel
