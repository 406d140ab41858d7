#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/screens/Viewport.h"

namespace vantrel {

class CoinParticle;

/// Throws confetti in from both sides each time it is shown.
class ConfettiScreen : public Viewport {
public:
    Handle<CoinParticle> particlePrefab;
    int count = 100;
    float maxVel = 4000;             ///< canvas units/s
    float gravity = -100;            ///< canvas units/s²
    float maxStartDelay = 0.3f;      ///< s
    float scaleDuration = 1;         ///< a piece's growing in, s
    float duration = 4;              ///< a piece's life, s
    float maxAngularVelocity = 100;  ///< deg/s
    std::vector<Color> colors;       ///< none keeps the template's

    /// A fresh burst, whether or not one is under way.
    void Burst();
    /// Makes the pool hold `count` pieces, keeping the ones it has if that is their number.
    void EnsurePool();
    void ClearPool();
    void StopConfetti();

private:
    struct Piece {
        Handle<CoinParticle> particle;
        bool alive = false;
        float startTime = 0;  ///< game time, s
        float endTime = 0;
        float targetScale = 1;
    };

    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnStartShow() override;
    void OnStartHide() override;

    Routine HandleStartShow();
    void Launch(Piece& piece, bool fromRight);
    void Step(Piece& piece);
    void Retire(Piece& piece);

    std::vector<Piece> pieces;
    Routine showRoutine;
    int activeCount = 0;
};

}  // namespace vantrel
