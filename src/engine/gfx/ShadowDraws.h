#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/gfx/Graphics.h"

namespace vantrel {

/// Lets geometry that has no renderer cast shadows: whoever draws it offers its draws, and a shadow map that is about
/// to render collects them. The map draws each with the depth pass of its material; without one, it casts nothing.
class ShadowDraws {
public:
    struct Offer {
        DrawCall call;
        Bounds worldBounds;
    };

    /// Handlers append their offers.
    static inline Event<std::vector<Offer>&> OnCollect;

    /// Replaces `offers` with those that reach into a shadow map's view. The caller keeps the list, so that its room
    /// serves frame after frame.
    static void Within(const Frustum& view, std::vector<Offer>& offers) {
        offers.clear();
        OnCollect.Raise(offers);
        std::erase_if(offers, [&](const Offer& offer) { return !view.Intersects(offer.worldBounds); });
    }
};

}  // namespace vantrel
