/*
 * Steps animators and then tweens in Animate, and the camera blenders in Render, by the frame's
 * delta.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/scene/EnabledSet.h"

namespace vantrel {

void AnimationSystem::Animate() {
    if (!Time::IsPlaying()) return;
    for (Animator* animator : EnabledSet<Animator>::All()) {
        // An animator without a controller is skipped because Update dereferences it.
        if (animator->Controller()) Log::Guarded(*animator, [&] { animator->Update(Time::Delta()); });
    }
    // Tweens come second, so on a value that an animator also sets, the tween's stands.
    Tween::AdvanceAll(Time::Delta());
}

void AnimationSystem::Render() {
    if (!Time::IsPlaying()) return;
    for (CameraBlender* blender : EnabledSet<CameraBlender>::All()) blender->Update(Time::Delta());
}

}  // namespace vantrel
