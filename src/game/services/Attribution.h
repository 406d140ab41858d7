/// What the game needs of an attribution service.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

enum class AttributionEnvironment { Sandbox, Production };

/// The attribution service's authored settings.
class AttributionSettings : public Component {
public:
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
};

struct AdRevenue {
    std::string source;  ///< the attribution service's name for the advert network
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const std::string& token, AttributionEnvironment environment) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace vantrel
