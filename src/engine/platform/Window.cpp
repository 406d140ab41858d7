#include "engine/platform/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/Screen.h"

namespace vantrel {
namespace {

constexpr float kDisplayFill = 0.92f;  ///< of the desktop's free area; leaves room for the title bar
constexpr int kShortestWindowSide = 160;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// With no display to be had, SDL falls back on a driver that shows nothing instead of failing.
bool DriverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Outside a desktop session, merely asking for Wayland makes its library print an error.
void SkipWaylandIfAbsent() {
#ifdef __LINUX__
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
}

void RequestOpenGlEs31() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Scales a size down, in proportion, to what the desktop has room for.
Vec2i FittedToDisplay(Vec2i size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const Vec2 scales = Vec2(room.w, room.h) * kDisplayFill / Vec2(size);
    return glm::max(Vec2i(Vec2(size) * std::min({1.0f, scales.x, scales.y})), 1);
}

}  // namespace

Window::Sdl::Sdl(Mode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (mode == Mode::Headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot start off-screen rendering");
        return;
    }
    SkipWaylandIfAbsent();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || DriverShowsNothing()) {
        SDL_Quit();
        throw std::runtime_error("no display is available (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    // The game is whole without vibration, so a failure here is of no account.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC);
}

Window::Sdl::~Sdl() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vec2i size, Mode mode)
    : mode(mode),
      sdl(mode),
      surface(CreateSurface(title.c_str(), size, mode)),
      context(SDL_GL_CreateContext(surface.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("OpenGL ES 3.1 is not available");
    if (mode == Mode::Visible) {
        SDL_SetWindowMinimumSize(surface.get(), kShortestWindowSide, kShortestWindowSide);
        SDL_StopTextInput();
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }
    PublishMetrics();
}

Window::~Window() = default;

Window::Surface Window::CreateSurface(const char* title, Vec2i size, Mode mode) {
    RequestOpenGlEs31();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == Mode::Visible) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = FittedToDisplay(size);
    } else {
        // Only here: a desktop would let other windows shine through an alpha channel.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    }
    Surface created(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                    SDL_DestroyWindow);
    if (!created) Fail("cannot open a window with OpenGL ES 3.1");
    return created;
}

Window::Notices Window::PollEvents() {
    Notices notices;
    SDL_PumpEvents();
    PublishMetrics();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        notices.quit |= event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING;
        notices.lowMemory |= event.type == SDL_APP_LOWMEMORY;
        ForwardInput(event);
    }
    return notices;
}

void Window::Present() {
    if (mode == Mode::Visible) SDL_GL_SwapWindow(surface.get());
}

void Window::Resize(Vec2i size) {
    if (mode == Mode::Visible) {
        SDL_SetWindowSize(surface.get(), size.x, size.y);
    } else if (size != Vec2i(Screen::Size())) {
        // An off-screen surface keeps the size it was made with, so the context moves to a new one.
        Surface resized = CreateSurface(SDL_GetWindowTitle(surface.get()), size, mode);
        if (SDL_GL_MakeCurrent(resized.get(), context.get()) != 0) Fail("cannot resize the screen");
        surface = std::move(resized);
    }
    PublishMetrics();
}

void Window::PublishMetrics() const {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(surface.get(), &pixels.x, &pixels.y);
    float dpi = 0;
    if (mode == Mode::Visible) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(surface.get()), &dpi, nullptr, nullptr);
    Screen::SetMetrics(pixels.x, pixels.y, dpi);
}

}  // namespace vantrel
