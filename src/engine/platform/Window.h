/// The application's window, its OpenGL ES 3.1 context and its event queue.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace vantrel {

/// While a window exists its context is current on the thread that made it, and framebuffer 0 (RGBA8, no depth) has
/// the size of the Screen. There is at most one at a time.
class Window {
public:
    enum class Mode {
        Visible,   ///< resizable, shrunk to fit the display, at the display's own pixel density
        Headless,  ///< needs no display and has exactly the size asked for
    };

    /// What the system asked of the application since the last poll.
    struct Notices {
        bool quit = false;
        bool lowMemory = false;
    };

    /// Throws std::runtime_error, with one line for the user, when there is no display or no OpenGL ES 3.1.
    Window(const std::string& title, Vec2i size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands keys, the mouse and touches to Input, and the window's size to Screen.
    Notices PollEvents();

    /// Shows the frame that was drawn into framebuffer 0.
    void Present();

    /// The content of framebuffer 0 is undefined afterwards. A visible window may take some frames, or refuse.
    void Resize(Vec2i size);

private:
    /// Keeps the parts of SDL that a window needs running.
    struct Sdl {
        explicit Sdl(Mode mode);
        Sdl(const Sdl&) = delete;
        Sdl& operator=(const Sdl&) = delete;
        ~Sdl();
    };
    using Surface = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    static Surface CreateSurface(const char* title, Vec2i size, Mode mode);
    void PublishMetrics() const;
    void ForwardInput(const SDL_Event& event) const;

    Mode mode;
    Sdl sdl;
    Surface surface;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace vantrel
