/// Keys and pointers. The window, tests and the playtest driver all feed the same queue.
#pragma once

#include <span>
#include <string_view>

#include "engine/math/Math.h"

namespace vantrel {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, Escape,
};
// clang-format on

enum class PointerPhase { Down, Move, Up };

/// One change of a finger, or of the mouse while its left button is held.
/// A pointer always goes Down, Move..., Up: whatever would break that order is dropped.
struct PointerInput {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0};  ///< screen pixels, origin bottom left; outside the screen when a drag leaves the window
    int id = 0;        ///< tells fingers apart; the mouse is 0
};

/// What the player did since the previous frame. Pushed input takes effect when the next frame begins.
class Input {
public:
    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);  ///< pressed since the previous frame

    /// "Horizontal" (A, D, left, right) or "Vertical" (S, W, down, up): -1, 0 or 1. Other names throw.
    static float Axis(std::string_view name);

    /// This frame's pointer changes, oldest first. Valid until the next frame begins.
    static std::span<const PointerInput> Pointers();

    /// How many fingers touched down since the previous frame, counting those that the multi-touch switch ignores.
    static int FingersLanded();

    /// While off, a finger that lands while another is down is ignored until it lifts.
    static void SetMultiTouchEnabled(bool enabled);

    static void PushKey(Key key, bool pressed);
    static void PushPointer(const PointerInput& pointer);

    /// Lifts every pointer where it is and lets go of every key, as when the window loses the focus.
    static void ReleaseAll();

    /// Makes the input pushed so far this frame's. Called by the engine.
    static void BeginFrame();
};

}  // namespace vantrel
