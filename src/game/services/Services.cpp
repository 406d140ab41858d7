/*
 * Holds one instance of each service for the whole program, creating the local one when an
 * accessor finds its slot empty, and empties the slots at shutdown.
 */
#include "game/services/Services.h"

#include "engine/core/Hooks.h"
#include "game/services/LocalAdverts.h"
#include "game/services/LocalRecorders.h"
#include "game/services/RateDialog.h"

namespace vantrel {
namespace {

struct Installed {
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<ProgressionAnalytics> progression;
    std::unique_ptr<EventAnalytics> events;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<RatingService> rating;
};

Installed installed;
// An accessor called after this has run would create a fresh local service.
const ShutdownHook reset([] { installed = {}; });

template <class Local, class Service>
Service& OrElse(std::unique_ptr<Service>& service) {
    if (!service) service = std::make_unique<Local>();
    return *service;
}

}  // namespace

AdvertService& Services::Adverts() {
    return OrElse<LocalAdverts>(installed.adverts);
}
ProgressionAnalytics& Services::Progression() {
    return OrElse<ProgressionRecorder>(installed.progression);
}
EventAnalytics& Services::Events() {
    return OrElse<EventRecorder>(installed.events);
}
Attribution& Services::Attribution() {
    return OrElse<AttributionRecorder>(installed.attribution);
}
RatingService& Services::Rating() {
    return OrElse<LocalRating>(installed.rating);
}

// The previous occupant of the slot is destroyed here and references handed out for it dangle, so
// installing has to come before the first use.
void Services::Adopt(std::unique_ptr<AdvertService> service) {
    installed.adverts = std::move(service);
}
void Services::Adopt(std::unique_ptr<ProgressionAnalytics> service) {
    installed.progression = std::move(service);
}
void Services::Adopt(std::unique_ptr<EventAnalytics> service) {
    installed.events = std::move(service);
}
// Inside this parameter list a bare Attribution would find the accessor Services::Attribution, so
// the class needs its namespace.
void Services::Adopt(std::unique_ptr<vantrel::Attribution> service) {
    installed.attribution = std::move(service);
}
void Services::Adopt(std::unique_ptr<RatingService> service) {
    installed.rating = std::move(service);
}

}  // namespace vantrel
