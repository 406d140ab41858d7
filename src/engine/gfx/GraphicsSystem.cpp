/*
 * Runs the graphics side of a frame around the DrawContext that it owns. BeginFrame resets the
 * statistics and delivers read-backs; Render draws the cameras and overlay if drawing is enabled,
 * and does its housekeeping either way.
 */
#include "engine/gfx/GraphicsSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/Camera.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Environment.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/platform/Screen.h"

namespace vantrel {
namespace {

/// How far in front of and behind the screen's plane the overlay may reach, px.
constexpr float kOverlayDepth = 10000;

bool CoversScreen(const Handle<Camera>& camera) {
    return !camera->targetTexture &&
           (camera->clearFlags == CameraClearFlags::Skybox || camera->clearFlags == CameraClearFlags::SolidColor);
}

}  // namespace

GraphicsSystem::GraphicsSystem() : context(std::make_unique<DrawContext>()) {
    Atmosphere().Publish();
    Environment::Publish();
    ShaderGlobals().SetFloat("_FogEditorMultiplier", 1);
}

GraphicsSystem::~GraphicsSystem() = default;

void GraphicsSystem::BeginFrame() {
    context->stats = {};
    ShaderGlobals().SetFloat("_Time", Time::Now());
    ComputeBuffer::CompleteReadbacks();
    PipelineStateCollection::AdvanceWarmUps();
}

void GraphicsSystem::Render() {
    // Taken before DrawFrame adds to the total, so it holds just what frame updates submitted.
    context->stats.submitSecondsBeforeCameras = context->stats.submitSeconds;
    if (context->drawingEnabled) DrawFrame();
    DebugDraw::Expire();
    RenderTexture::TrimTemporaries();
    Gl::PollErrors();
}

void GraphicsSystem::DrawFrame() {
    const ViewScope restoreView;
    // On a screen 1920 pixels wide, x = 0 maps to -1, 960 to 0 and 1920 to 1.
    const Mat4 pixelsToClip =
        glm::orthoLH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -kOverlayDepth, kOverlayDepth);
    DrawContext::Current().SetView({.projection = pixelsToClip});

    const std::vector<Handle<Camera>> cameras = Camera::All();
    // If no camera clears the whole screen, the previous contents could show through.
    if (std::ranges::none_of(cameras, CoversScreen)) Graphics::Clear(kBlack);
    for (const Handle<Camera>& camera : cameras) {
        // Tested right before use, in case an earlier camera's rendering destroyed this one.
        if (camera) Log::Guarded(*camera, [&] { camera->Render(); });
    }
    Graphics::OnDrawOverlay().Raise();
}

}  // namespace vantrel
