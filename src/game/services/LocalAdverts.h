/// The advert service that ships with the game: a placeholder card in place of a video.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/AdvertService.h"

namespace vantrel {

class Image;
class Text;

/// Covers the screen and counts down.
class AdvertCard : public Component {
public:
    /// The resource that is its template.
    static constexpr std::string_view kResourceName = "AdvertCard";

    Handle<Text> countdown;
    Handle<Image> ring;  ///< filled; it empties as the time runs out

    void ShowTimeLeft(float seconds, float totalSeconds) const;
};

/// Answers a frame after it is asked, as a network would answer later, and shows its card for a few real seconds.
class LocalAdverts : public AdvertService {
public:
    /// The ways of a real network, to try the game against.
    enum class Mode {
        Reward,  ///< the video is watched to its end
        Skip,    ///< it is closed before the reward
        Fail,    ///< it fails to display
        None,    ///< none ever loads
        Silent,  ///< the service never reports that it is initialised
    };

    static constexpr float kVideoSeconds = 3;

    explicit LocalAdverts(Mode mode = Mode::Reward) : mode(mode) {}

    void Initialize() override;
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) const override { return loadedUnit == unitId; }
    void ShowRewardedAd(const std::string& unitId) override;

private:
    /// Runs a routine across scene loads.
    void Run(Routine routine);
    Routine ReportInitialized();
    Routine Load(std::string unitId);
    Routine Play(std::string unitId, bool playable);
    Routine CountDown(Handle<AdvertCard> card) const;

    Mode mode;
    Handle<Component> host;
    std::optional<std::string> loadedUnit;
};

}  // namespace vantrel
