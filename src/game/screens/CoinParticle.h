#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class RectTransform;

/// A small body on the canvas. Its owner steps it at the physics rate, and it draws itself between the steps.
class CoinParticle : public Component {
public:
    Vec2 acceleration;  ///< canvas units/s²; cleared by each step
    Vec2 velocity;      ///< canvas units/s
    Vec2 position;      ///< anchored
    Vec2 prevPosition;
    float damping = 100;        ///< 1/s
    float rotation = 0;         ///< deg
    float angularVelocity = 0;  ///< deg/s
    float prevRotation = 0;

    void UpdatePhysics();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    Handle<RectTransform> rt;
};

}  // namespace vantrel
