/*
 * Flattens the object trees of canvases into one list of graphics in drawing order. Collect walks
 * a tree depth first, handing sorting order, opacity and input switches down by value, and a
 * stable sort then orders the result. Because that sort keeps ties as they were, elements of equal
 * rank stay parents first.
 */
#include "engine/ui/CanvasElement.h"

#include "engine/ui/CanvasGroup.h"

namespace vantrel {
namespace {

/// `inherited` is taken by value, since each object adds to it for its own branch only.
void Collect(const SceneObject& object, CanvasElement inherited, std::vector<CanvasElement>& elements) {
    // Canvas and groups are read before any graphic is added, so their place among the components
    // does not matter.
    for (const Handle<Component>& handle : object.Components()) {
        Component* component = handle.Get();
        if (const auto* canvas = dynamic_cast<Canvas*>(component)) {
            // Leaves before anything is added, which drops the object and its whole branch.
            if (!canvas->IsEnabled()) return;
            if (canvas == inherited.root || canvas->overrideSorting) inherited.sortingOrder = canvas->sortingOrder;
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component); group && group->IsEnabled()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
            inherited.alpha *= Clamp01(group->alpha);
            inherited.interactable &= group->interactable;
            inherited.blocksRaycasts &= group->blocksRaycasts;
        }
    }
    for (const Handle<Component>& handle : object.Components()) {
        inherited.graphic = dynamic_cast<Graphic*>(handle.Get());
        if (inherited.graphic && inherited.graphic->IsEnabled()) elements.push_back(inherited);
    }
    for (const Handle<Transform>& child : object.transform().Children()) {
        // The object's own switch is enough, as the walk never gets below an inactive child.
        if (child->object().IsActiveSelf()) Collect(child->object(), inherited, elements);
    }
}

void SortForDrawing(std::vector<CanvasElement>& elements) {
    std::ranges::stable_sort(elements, {}, [](const CanvasElement& element) {
        // False sorts before true, so overlays follow all others whatever their sorting order.
        return std::pair(element.root->IsOverlay(), element.sortingOrder);
    });
}

}  // namespace

std::vector<CanvasElement> CollectElements(Canvas& root) {
    std::vector<CanvasElement> elements;
    Collect(root.object(), {.root = &root}, elements);
    SortForDrawing(elements);
    return elements;
}

std::vector<CanvasElement> CollectElements(bool (*include)(const Canvas& root)) {
    std::vector<CanvasElement> elements;
    for (const Handle<Canvas>& root : Canvas::ActiveRoots()) {
        if (include(*root)) Collect(root->object(), {.root = root.Get()}, elements);
    }
    SortForDrawing(elements);
    return elements;
}

}  // namespace vantrel
