/// The rating service that ships with the game: a dialog of its own, whose answer goes to the log.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/PointerHandler.h"
#include "game/services/Services.h"

namespace vantrel {

class Image;

/// A touch on a star lights it and those before it. The dialog stays until it is closed or its scene ends.
class RateDialog : public Component, public PointerHandler {
public:
    /// The resource that is its template.
    static constexpr std::string_view kResourceName = "RateDialog";

    std::vector<Handle<Image>> stars;  ///< worst first
    Color unlitStarColor = kBlack.WithAlpha(0.25f);

    void Close();

private:
    void OnWake() override { SetRating(0); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override { OnPointerDown(event); }
    void SetRating(size_t starCount);

    size_t rating = 0;  ///< stars; 0 until one is touched
};

class LocalRating : public RatingService {
public:
    void ShowDialog() override;
};

}  // namespace vantrel
