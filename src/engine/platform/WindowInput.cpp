#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace vantrel {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
    switch (code) {
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

/// `fraction` runs from the window's top left (0, 0) to its bottom right (1, 1).
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

/// The mouse is reported in window units, which on a dense display are larger than pixels.
void PushMouse(PointerPhase phase, SDL_Window* window, int x, int y) {
    Vec2i units;
    SDL_GetWindowSize(window, &units.x, &units.y);
    Input::PushPointer({phase, ToScreen(Vec2(x, y) / Vec2(units))});
}

void PushFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger) {
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    constexpr SDL_FingerID kIdMask = 0x3fffffff;
    Input::PushPointer({phase, ToScreen({finger.x, finger.y}), 1 + static_cast<int>(finger.fingerId & kIdMask)});
}

}  // namespace

void Window::ForwardInput(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.sym)) Input::PushKey(*key, event.type == SDL_KEYDOWN);
            break;
        // SDL captures the mouse while a button is held, so a drag ends wherever it is let go.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PushMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, surface.get(),
                      event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: PushMouse(PointerPhase::Move, surface.get(), event.motion.x, event.motion.y); break;
        case SDL_FINGERDOWN: PushFinger(PointerPhase::Down, event.tfinger); break;
        case SDL_FINGERMOTION: PushFinger(PointerPhase::Move, event.tfinger); break;
        case SDL_FINGERUP: PushFinger(PointerPhase::Up, event.tfinger); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
            break;
        default: break;
    }
}

}  // namespace vantrel
