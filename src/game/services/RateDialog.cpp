/*
 * Turns a touch or a drag across the stars into a rating, recolours them to match and, on closing,
 * logs a rating above zero.
 */
#include "game/services/RateDialog.h"

#include "engine/core/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"

namespace vantrel {

void RateDialog::Close() {
    if (rating > 0) Log::Info("[RateDialog] Rated {} of {}.", rating, stars.size());
    Destroy(Handle(&object()));
}

void RateDialog::OnPointerDown(const PointerEventData& event) {
    for (size_t i = 0; i < stars.size(); ++i) {
        const Transform& star = stars[i]->transform();
        // Half the star's scaled width serves as the radius of a round touch area; where two areas
        // overlap, the later star wins.
        const float reach = stars[i]->GetRectTransform()->Size().x * star.LossyScale().x / 2;
        if (Distance(event.position, Vec2(star.Position())) <= reach) SetRating(i + 1);
    }
}

void RateDialog::SetRating(size_t starCount) {
    rating = starCount;
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->color = i < rating ? kWhite : unlitStarColor;
}

void LocalRating::ShowDialog() {
    if (const Handle<RateDialog> dialog = Resources::Load<RateDialog>(RateDialog::kResourceName)) Instantiate(dialog);
}

}  // namespace vantrel
