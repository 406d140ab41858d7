/// The services outside the game: adverts, analytics, attribution and rating.
#pragma once

#include <memory>

#include "game/services/AdvertService.h"
#include "game/services/Analytics.h"
#include "game/services/Attribution.h"

namespace vantrel {

class RatingService {
public:
    virtual ~RatingService() = default;

    /// Asks the player to rate the game.
    virtual void ShowDialog() = 0;
};

/// Each service is the local one, which never touches the network, unless another is installed before its first use.
/// They last until the engine stops.
class Services {
public:
    static AdvertService& Adverts();
    static ProgressionAnalytics& Progression();
    static EventAnalytics& Events();
    static vantrel::Attribution& Attribution();
    static RatingService& Rating();

    /// T implements one of the five interfaces.
    template <class T, class... Args>
    static T& Install(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& installed = *service;
        Adopt(std::move(service));
        return installed;
    }

private:
    static void Adopt(std::unique_ptr<AdvertService> service);
    static void Adopt(std::unique_ptr<ProgressionAnalytics> service);
    static void Adopt(std::unique_ptr<EventAnalytics> service);
    static void Adopt(std::unique_ptr<vantrel::Attribution> service);
    static void Adopt(std::unique_ptr<RatingService> service);
};

}  // namespace vantrel
