/// The small motions and particle effects that keep the screens alive.
#pragma once

#include "content/screens/Theme.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIParticle.h"

namespace vantrel {

/// Turns and sways an interface element. It runs in real time, so it also moves while a scene loads.
class IdleMotion : public Component {
public:
    float spin = 0;    ///< anticlockwise, deg/s
    Vec2 sway;         ///< amplitude, canvas units
    float period = 2;  ///< of the sway, s
    float phase = 0;   ///< periods

private:
    void OnWake() override;
    void OnFrame() override;

    Vec2 restPosition;  ///< anchored
};

/// A hand that, over and over, comes down on the car and drags it back.
class PullHint : public Component {
public:
    Handle<CanvasGroup> hand;  ///< a child; its pivot is the fingertip
    float reach = 120;         ///< canvas units
    float period = 1.8f;       ///< s

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float startTime = 0;  ///< game time, s
};

namespace Decorations {

/// Keeps a picture swinging about its place; see `IdleMotion`.
void Sway(const Handle<Image>& image, Vec2 amplitude, float period, float phase = 0);
/// Slowly turning rays of light.
Handle<Image> AddRays(const Theme::Node& parent, const Theme::Spot& spot, Color color);
/// Glints that are drawn in to `position` for as long as the effect is active.
Handle<UIParticle> AddCharge(const Theme::Node& parent, Vec2 position);
/// Glints that burst from `position` when the effect is played.
Handle<UIParticle> AddBurst(const Theme::Node& parent, Vec2 position);
/// A white overlay that fills its parent, for flashes.
Handle<CanvasGroup> AddFlash(const Theme::Node& parent, float cornerRadius);
/// An opaque blend of two colours that covers the whole screen and keeps touches from what lies beneath.
Theme::Node AddBackdrop(const Theme::Node& parent, Color top, Color bottom);

}  // namespace Decorations
}  // namespace vantrel
