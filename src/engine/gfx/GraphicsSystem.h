#pragma once

#include <memory>

#include "engine/scene/System.h"

namespace vantrel {

class DrawContext;

/// Delivers read-backs and draws the frame. It needs the window's context for as long as it lives.
class GraphicsSystem : public System {
public:
    GraphicsSystem();
    ~GraphicsSystem() override;

    void BeginFrame() override;
    void Render() override;

    /// The cameras, then the overlay, into the screen.
    static void DrawFrame();

private:
    std::unique_ptr<DrawContext> context;
};

}  // namespace vantrel
