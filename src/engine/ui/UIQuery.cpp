/*
 * Answers questions from a list of canvas elements in drawing order, collected anew for each call.
 * A hit test takes the last element that catches the point, then climbs from it to the object that
 * would receive the touch. The search for pressable controls runs that same test at sample points,
 * so it reports only points where the touch really arrives. Visible texts are judged by the
 * position of their characters alone, so a label covered by another graphic is still listed.
 */
#include "engine/ui/UIQuery.h"

#include "engine/gfx/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace vantrel::UIQuery {
namespace {

/// Where a control is tried, as fractions of its rectangle along each axis: the centre first.
constexpr std::array kProbes = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

std::vector<CanvasElement> AllElements() {
    return CollectElements([](const Canvas&) { return true; });
}

bool IsOnScreen(Vec2 point) {
    return Rect::MinMax(Vec2(0), Screen::Size()).Contains(point);
}

Vec2 ToScreen(const CanvasElement& element, Vec2 localPoint) {
    const Vec3 world = element.graphic->transform().TransformPoint(Vec3(localPoint, 0));
    const Handle<Camera> camera = element.root->EventCamera();
    // Without a camera, world positions are taken as screen pixels.
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// A scale of 0 along x or y flattens the element to nothing; z does not matter to a flat one.
bool HasArea(const Transform& transform) {
    const Vec3 scale = transform.LossyScale();
    return scale.x * scale.y != 0;
}

bool Catches(const CanvasElement& element, Vec2 screenPoint) {
    if (!element.graphic->raycastTarget || !element.blocksRaycasts) return false;
    const Handle<Camera> camera = element.root->EventCamera();
    const Handle<RectTransform> rect = element.graphic->GetRectTransform();
    // Without a camera only an overlay can be hit, as no other canvas has a known place on the
    // screen.
    if (!HasArea(*rect) || (!camera && !element.root->IsOverlay())) return false;
    const std::optional<Vec2> local = rect->ScreenPointToLocal(screenPoint, camera);
    return local && rect->LocalRect().Contains(*local);
}

// The nearest object with enabled handlers wins, so a touch on a button's label reaches the
// button.
Handle<SceneObject> ReceiverOf(const CanvasElement& element) {
    if (!element.interactable) return nullptr;
    for (Handle<Transform> node = &element.graphic->transform(); node; node = node->Parent()) {
        if (!PointerHandler::EnabledOn(node->object()).empty()) return &node->object();
    }
    return nullptr;
}

UIHit HitTest(const std::vector<CanvasElement>& elements, Vec2 screenPoint) {
    // Searched from the back, as what is drawn last lies on top. An element without a receiver
    // still ends the search and so shields what lies beneath it.
    const auto top = std::find_if(elements.rbegin(), elements.rend(),
                                  [&](const CanvasElement& element) { return Catches(element, screenPoint); });
    if (top == elements.rend()) return {};
    return {top->graphic, ReceiverOf(*top), top->root->EventCamera()};
}

bool IsPressable(const SceneObject& object) {
    return std::ranges::any_of(PointerHandler::EnabledOn(object),
                               [](const Handle<PointerHandler>& handler) { return handler->IsPressable(); });
}

/// A whole pixel of an element at which a touch reaches `receiver`.
std::optional<Vec2> FindPressPoint(const std::vector<CanvasElement>& elements, const CanvasElement& element,
                                   const Handle<SceneObject>& receiver) {
    const Rect area = element.graphic->GetRectTransform()->LocalRect();
    for (const float x : kProbes) {
        for (const float y : kProbes) {
            // Rounded before the tests, since rounding may carry the point off the screen or onto
            // a neighbour. In an area 200 wide that starts at -100, the probe 0.3 lies at -40.
            const Vec2 point = glm::round(ToScreen(element, area.Min() + area.Size() * Vec2(x, y)));
            if (IsOnScreen(point) && HitTest(elements, point).receiver == receiver) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

UIHit HitTest(Vec2 screenPoint) {
    return HitTest(AllElements(), screenPoint);
}

std::vector<PressableControl> PressableControls() {
    const std::vector<CanvasElement> elements = AllElements();
    std::vector<PressableControl> controls;
    for (const CanvasElement& element : elements) {
        if (!element.graphic->raycastTarget || !element.blocksRaycasts) continue;
        const Handle<SceneObject> receiver = ReceiverOf(element);
        if (!receiver || !IsPressable(*receiver)) continue;
        // Several elements, such as a background and its label, may lead to one receiver. It is
        // listed once, at the first element that yields a point, so a covered background leaves
        // the label to be tried.
        if (std::ranges::any_of(controls, [&](const auto& control) { return control.object == receiver; })) continue;
        if (const std::optional<Vec2> point = FindPressPoint(elements, element, receiver)) {
            controls.push_back({receiver, *point});
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    const auto inScreenSpace = [](const Canvas& root) { return root.renderMode != RenderMode::WorldSpace; };
    for (const CanvasElement& element : CollectElements(inScreenSpace)) {
        auto* label = dynamic_cast<Text*>(element.graphic);
        if (!label || element.alpha * label->color.a <= 0 || !HasArea(label->transform())) continue;
        // One letter whose centre is on the screen is enough for the whole text to be listed.
        // Icons and sprites do not count, as they are no words.
        const bool onScreen = std::ranges::any_of(label->Layout().characters, [&](const TextCharacter& character) {
            return character.visible && !character.IsPicture() &&
                   IsOnScreen(ToScreen(element, character.quad.Center()));
        });
        if (onScreen) texts.push_back(label->PlainText());
    }
    return texts;
}

}  // namespace vantrel::UIQuery
