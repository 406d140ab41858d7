/*
 * Collects pushed input in a pending snapshot while the frame reads only the current one.
 * BeginFrame swaps them, so what the readers see stays the same throughout a frame. A separate
 * list of the pointers that are down outlives the swap and is what PushPointer checks the order of
 * phases against.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Hooks.h"

namespace vantrel {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::Escape) + 1>;

struct Snapshot {
    KeySet held, pressed;
    std::vector<PointerInput> pointers;
    int fingersLanded = 0;  ///< also those that the multi-touch switch ignores
};

struct InputState {
    Snapshot pending, current;
    std::vector<PointerInput> touching;  ///< the latest change of every pointer that is down
    bool multiTouch = true;
};

InputState state;
const ShutdownHook resetInput([] { state = {}; });

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

float EitherHeld(Key first, Key second) {
    return Input::KeyHeld(first) || Input::KeyHeld(second) ? 1.0f : 0.0f;
}

}  // namespace

bool Input::KeyHeld(Key key) {
    return state.current.held[Bit(key)];
}
bool Input::KeyDown(Key key) {
    return state.current.pressed[Bit(key)];
}

float Input::Axis(std::string_view name) {
    // Opposite keys cancel out, and two keys for the same direction count once: D with the right
    // arrow gives 1, D with A gives 0.
    if (name == "Horizontal") return EitherHeld(Key::D, Key::RightArrow) - EitherHeld(Key::A, Key::LeftArrow);
    if (name == "Vertical") return EitherHeld(Key::W, Key::UpArrow) - EitherHeld(Key::S, Key::DownArrow);
    throw std::invalid_argument("there is no input axis named " + std::string(name));
}

std::span<const PointerInput> Input::Pointers() {
    return state.current.pointers;
}

int Input::FingersLanded() {
    return state.current.fingersLanded;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    state.multiTouch = enabled;
}

void Input::PushKey(Key key, bool pressed) {
    Snapshot& pending = state.pending;
    // A repeated press of a held key ends here, so it does not count as pressed again.
    if (pending.held[Bit(key)] == pressed) return;
    pending.held[Bit(key)] = pressed;
    // Not cleared by a release, so a key tapped within one frame still reports KeyDown, though
    // KeyHeld is false.
    if (pressed) pending.pressed.set(Bit(key));
}

void Input::PushPointer(const PointerInput& pointer) {
    std::vector<PointerInput>& touching = state.touching;
    const auto known = std::ranges::find(touching, pointer.id, &PointerInput::id);
    if (pointer.phase == PointerPhase::Down) {
        if (known != touching.end()) return;
        // Counted before the multi-touch test, so that ignored fingers are included.
        ++state.pending.fingersLanded;
        if (!state.multiTouch && !touching.empty()) return;
        touching.push_back(pointer);
    } else if (known == touching.end()) {
        // A finger ignored when it landed was never added to the list, so its moves and its lift
        // are dropped here too.
        return;
    } else if (pointer.phase == PointerPhase::Move) {
        *known = pointer;
    } else {
        touching.erase(known);
    }
    state.pending.pointers.push_back(pointer);
}

void Input::ReleaseAll() {
    // Emptying the list first means that a real Up arriving later finds no such pointer and is
    // dropped, so no pointer is lifted twice.
    for (PointerInput pointer : std::exchange(state.touching, {})) {
        pointer.phase = PointerPhase::Up;
        state.pending.pointers.push_back(pointer);
    }
    state.pending.held.reset();
}

void Input::BeginFrame() {
    state.current = std::exchange(state.pending, {});
    // Keys are pushed only when they change, so the held ones must carry over; presses, pointer
    // changes and the finger count start again from nothing.
    state.pending.held = state.current.held;
}

}  // namespace vantrel
