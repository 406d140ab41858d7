#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Runs a controller's state machines in game time while it is enabled, and poses its object's tree with their clips.
///
/// A state answers to its name and to "Layer.Name". A layer, a state or a parameter that does not exist throws
/// std::logic_error, and so does any use of an animator that has no controller.
class Animator : public EngineComponent {
public:
    /// Stands for a state's name; the same on every run.
    static int StringToHash(std::string_view name);

    const Handle<AnimatorController>& Controller() const { return controller; }
    /// Puts every layer in its first state and switches the parameters off.
    void SetController(const Handle<AnimatorController>& newController);

    /// Enters the state at once, cutting a transition short. The pose follows with the next update.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);

    bool GetBool(std::string_view parameter) const { return values.at(ParameterIndex(parameter)); }
    void SetBool(std::string_view parameter, bool value) { values.at(ParameterIndex(parameter)) = value; }
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }

    /// During a transition these three tell of the state that is being left.
    bool IsInState(std::string_view stateName, int layer = 0) const;
    /// 1 at the end of the state's first pass, and growing from there.
    float NormalizedTime(int layer = 0) const;
    Handle<AnimationClip> CurrentClip(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Advances the layers, takes the transitions that are open, and poses the tree. The engine calls it every frame.
    void Update(float deltaTime);

private:
    using Layer = AnimatorController::Layer;
    using Transition = AnimatorController::Transition;

    struct Playhead {
        size_t state = 0;
        double normalizedTime = 0;
    };

    struct CrossFade {
        Playhead next;
        float seconds = 0;
        double elapsed = 0;
        std::vector<Vec3> startPose;  ///< for what the next clip moves and the current one does not
    };

    struct LayerPlayback {
        Playhead current;
        std::optional<CrossFade> fade;
    };

    void OnEnable() override;
    void OnDisable() override;

    size_t LayerIndex(int layer) const;
    size_t ParameterIndex(std::string_view parameter) const;

    void Advance(const Layer& layer, LayerPlayback& playback, float deltaTime);
    bool IsOpen(const Transition& transition, const Playhead& playhead) const;
    CrossFade Take(const Layer& layer, const Transition& transition);
    void Pose(const Layer& layer, const LayerPlayback& playback);

    Handle<AnimatorController> controller;
    std::vector<LayerPlayback> playbacks;  ///< one a layer
    std::vector<bool> values;              ///< one a parameter
};

}  // namespace vantrel
