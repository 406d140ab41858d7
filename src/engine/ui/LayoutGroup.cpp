/*
 * At the end of a frame, lines up the active rect-transform children along one axis: a first pass
 * adds up their length, a second sets their positions. Sizes are read and left alone.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace vantrel {

void LayoutGroup::Arrange() {
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    std::vector<Handle<RectTransform>> items;
    // Starting one gap short cancels the extra one the loop adds: two items of 10 with spacing 5
    // give -5 + 15 + 15 = 25.
    float length = -spacing;
    for (const Handle<Transform>& child : transform().Children()) {
        const Handle<RectTransform> item = child.As<RectTransform>();
        if (!item || !item->object().IsActiveSelf()) continue;
        items.push_back(item);
        length += item->Size()[axis] + spacing;
    }
    // The cursor climbs from the bottom, so a column is placed last child first to leave the first
    // on top.
    if (direction == Direction::TopToBottom) std::ranges::reverse(items);

    const Rect area = RectTransform::Of(object())->LocalRect();
    float cursor = area.Min()[axis] + (area.Size()[axis] - length) * alignment[axis];
    for (const Handle<RectTransform>& item : items) {
        Vec2 corner = area.Min() + (area.Size() - item->Size()) * alignment;
        corner[axis] = cursor;
        item->SetLocalPosition(Vec3(corner - item->LocalRect().Min(), item->LocalPosition().z));
        cursor += item->Size()[axis] + spacing;
    }
}

void LayoutGroup::OnLateFrame() {
    Arrange();
}

}  // namespace vantrel
