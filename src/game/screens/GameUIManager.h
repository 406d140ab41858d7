#pragma once

#include "common/Singleton.h"

namespace vantrel {

enum class GameState;

/// Shows and hides a level's screens as the state of the run changes.
class GameUIManager : public Singleton<GameUIManager> {
public:
    Event<> OnInit;

    /// Starts following the run controller, then raises `OnInit`. Once per scene.
    void Init();
    /// Covers the scene at once, if it has a transition screen.
    void EnsureLoadingTransitionShown();

private:
    void OnGameStateChanged(GameState from, GameState to);
    Routine HandleWin();
};

}  // namespace vantrel
