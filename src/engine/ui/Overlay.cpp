/*
 * Gathers boxes, labels and buttons in one shared state as they are called for, and paints them in
 * that order. BeginFrame has to come first, since it empties the lists. Capture then tests input
 * against the buttons of the frame before and records finished taps, which the Button calls of the
 * new frame look up. Paint comes after those calls.
 */
#include "engine/ui/Overlay.h"

#include <map>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIPainter.h"

namespace vantrel::Overlay {
namespace {

constexpr Color kButtonColor{0.2f, 0.22f, 0.26f, 0.9f};

/// A box, or else a label. Like all positions below, its area counts from the bottom left.
struct Item {
    Rect area;
    Color color;
    std::optional<TextLayout> label;
};

struct Tap {
    Vec2 down;
    Vec2 up;
};

struct State {
    std::vector<Item> items;
    std::vector<Rect> buttons;
    std::vector<Rect> shownButtons;  ///< the previous frame's, which are what the player aims at
    std::map<int, Vec2> presses;     ///< where each pointer that is down on a button landed
    std::vector<Tap> taps;
};

State state;

const StartupHook resetOverlay([] { state = {}; });

// Flips the y axis, measuring to the area's lower edge: on a screen 1080 high, a box at y 10 that
// is 40 high moves to 1030.
Rect FromTopLeft(const Rect& area) {
    return {area.x, Screen::Size().y - area.y - area.height, area.width, area.height};
}

// Rich text is off, so tags in the text show as typed.
void AddLabel(const Rect& area, std::string_view text, float fontSize, TextAlignment alignment, Color color) {
    const TextFormat format{.fontSize = fontSize, .alignment = alignment, .wrap = true, .richText = false};
    state.items.push_back({{}, color, LayOutText(text, format, FromTopLeft(area))});
}

}  // namespace

void Box(const Rect& area, Color color) {
    state.items.push_back({FromTopLeft(area), color});
}

void Label(const Rect& area, std::string_view text, float fontSize, Color color) {
    AddLabel(area, text, fontSize, TextAlignment::TopLeft, color);
}

bool Button(const Rect& area, std::string_view text, float fontSize) {
    Box(area, kButtonColor);
    AddLabel(area, text, fontSize, TextAlignment::Center, kWhite);
    // Stored so that Capture can recognise the button in the next frame.
    const Rect button = state.buttons.emplace_back(FromTopLeft(area));
    // Both ends of the tap must lie inside, so sliding off before the release cancels it.
    return std::ranges::any_of(state.taps,
                               [&](const Tap& tap) { return button.Contains(tap.down) && button.Contains(tap.up); });
}

// The presses stay, because a pointer may be held down across many frames.
void Driver::BeginFrame() {
    state.items.clear();
    state.taps.clear();
    state.shownButtons = std::exchange(state.buttons, {});
}

bool Driver::Capture(const PointerInput& input) {
    const auto isHit = [&](const Rect& button) { return button.Contains(input.position); };
    // This frame's list is still filling up as Button calls run, hence the test against the
    // previous one.
    if (input.phase == PointerPhase::Down && std::ranges::any_of(state.shownButtons, isHit)) {
        state.presses[input.id] = input.position;
    }
    // A press that began on a button keeps its pointer captured up to and including the release,
    // wherever it moves. One that began elsewhere is left to others even if it slides onto a
    // button.
    const auto press = state.presses.find(input.id);
    if (press == state.presses.end()) return false;
    if (input.phase == PointerPhase::Up) {
        state.taps.push_back({press->second, input.position});
        state.presses.erase(press);
    }
    return true;
}

// Call order decides what lies on top, so a button's label covers its box.
void Driver::Paint(UIPainter& painter) {
    for (const Item& item : state.items) {
        UIMesh mesh;
        if (item.label) {
            item.label->AddQuads(mesh);
            painter.AddText(*item.label, mesh, {}, item.color);
        } else {
            mesh.AddQuad(item.area, {});
            painter.UsePicture(nullptr, nullptr);
            painter.AddMesh(mesh, item.color);
        }
    }
}

}  // namespace vantrel::Overlay
