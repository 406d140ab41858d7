#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace vantrel {

/// The authored state machines that any number of animators can run. It must not change while one does.
class AnimatorController : public Object {
public:
    struct Parameter {
        enum class Type {
            Bool,
            Trigger  ///< switched off again by the transition that it lets pass
        };

        std::string name;
        Type type = Type::Trigger;
    };

    struct Condition {
        std::string parameter;
        bool value = true;
    };

    struct Transition {
        std::string target;                 ///< a state of the same layer
        std::vector<Condition> conditions;  ///< all must hold
        std::optional<float> exitTime;      ///< the normalised time before which it is not taken
        float seconds = 0;                  ///< of the cross-fade
    };

    struct State {
        std::string name;
        Handle<AnimationClip> clip;           ///< without one, the state moves nothing and a pass takes 1 s
        std::vector<Transition> transitions;  ///< the first that is open is taken
    };

    struct Layer {
        std::string name;
        std::vector<State> states;  ///< at least one; the layer begins in the first
    };

    std::vector<Parameter> parameters;  ///< all begin switched off
    std::vector<Layer> layers;          ///< where several move the same thing, the last holds

    /// The states' clips, layer by layer.
    std::vector<Handle<AnimationClip>> Clips() const {
        std::vector<Handle<AnimationClip>> clips;
        for (const Layer& layer : layers) {
            for (const State& state : layer.states) {
                if (state.clip) clips.push_back(state.clip);
            }
        }
        return clips;
    }
};

}  // namespace vantrel
