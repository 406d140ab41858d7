#pragma once

#include "engine/scene/System.h"

namespace vantrel {

/// Delivers read-backs and draws the frame. It needs the window's context for as long as it lives.
class GraphicsSystem : public System {
public:
    GraphicsSystem();
    ~GraphicsSystem() override;

    void BeginFrame() override;
    void Render() override;

    /// The cameras, then the overlay, into the screen.
    static void DrawFrame();
};

}  // namespace vantrel
