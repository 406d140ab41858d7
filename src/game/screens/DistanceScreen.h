#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

class Camera;
class Canvas;
class ElasticScale;
class Image;
class Text;
enum class GameState;

/// Counts the metres in flight, and at the end of a run turns them into coins.
class DistanceScreen : public Viewport {
public:
    Handle<Text> distanceText;             ///< its object carries an ElasticScale
    Handle<Canvas> canvas;                 ///< the label's, if unset
    float distanceTextSmoothTime = 0.15f;  ///< of the label's move to the flag, s
    Handle<Camera> worldCamera;            ///< the main camera if unset
    Handle<ElasticScale> newBestText;
    /// Carries an ElasticScale and a CanvasGroup, and flies off to its anchor.
    Handle<RectTransform> coinMultiplyCard;
    Handle<Image> coinMultiplyImage;
    Handle<Text> coinMultiplyText;

private:
    void OnStart() override;
    void OnLateFrame() override;

    void FollowFlag();
    void OnGameStateChanged(GameState from, GameState to);
    Routine HandleLevelFailed();
    Routine AnnounceNewBest();
    Routine EarningsSequence(bool completed);
    Routine ApplyMultiplier();

    Vec2 distanceTextVel;
};

}  // namespace vantrel
