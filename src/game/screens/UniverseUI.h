#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class ElasticScale;
class Image;
class RectTransform;
class Text;
class UniverseDialog;

struct UniverseData;

/// One universe on the map: a column of level cards, the first at the bottom, on a bar that fills up to the current
/// one.
class UniverseUI : public Component {
public:
    Handle<Text> headerText;
    Handle<ElasticScale> headerTextElasticScale;
    float dialogSpacing = 80;       ///< between the cards' centres, canvas units
    float progressBarPadding = 60;  ///< of the bar beyond the first and the last card's centre, canvas units
    Handle<UniverseDialog> dialogPrefab;
    std::vector<Handle<UniverseDialog>> dialogs;  ///< by level index; made by `InitDialogs`
    Handle<RectTransform> progressBar;
    Handle<Image> progressBarFillImage;
    Handle<Text> progressFromNumberText;
    Handle<Text> progressToNumberText;
    Handle<RectTransform> dialogsParent;
    Handle<ElasticScale> progressFromElasticScale;
    Handle<ElasticScale> progressToElasticScale;

    /// The levels up to `levelIndex` are unlocked; -1 locks them all.
    void InitDialogs(const UniverseData& universeData, int levelIndex);
    void InitProgressBar(int universeIndex, int count, int levelIndex);
    /// Brings the cards in one by one, `delay` seconds apart.
    void ShowDialogs(float delay);
    /// Fills the bar on to the card after `levelIndex`.
    void FillBar(int levelIndex, float duration);

private:
    Routine HandleShowDialogs(float delay);
    Routine HandleFillBar(int levelIndex, float duration);
    float FillAtCard(int levelIndex) const;
};

}  // namespace vantrel
