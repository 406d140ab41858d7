/*
 * Turns presses into a click, with sound, haptics and a spring that shrinks and pops the button.
 * The interactable flag gates the presses and picks which objects and style show.
 */
#include "game/widgets/UIButton.h"

#include "common/HierarchyExtensions.h"
#include "game/app/AudioManager.h"
#include "game/app/HapticManager.h"

namespace vantrel {
namespace {

constexpr float kPressedScale = 0.8f;

void Play(const Handle<AudioClip>& clip) {
    // Without an audio manager the button just stays silent.
    if (const auto audio = AudioManager::Instance()) audio->PlayClip(clip);
}

}  // namespace

void UIButton::OnWake() {
    // Either component may be missing; the button then does without the spring or the style.
    elasticScale = GetComponent<ElasticScale>();
    styler = GetComponent<UIButtonStyler>();
    UpdateState();
}

void UIButton::OnEnable() {
    if (elasticScale) {
        // A button switched off while held would otherwise still aim for its pressed size.
        elasticScale->targetScale = 1;
        transform().SetLocalScale(kOne);
    }
    UpdateState();
}

void UIButton::SetInteractable(bool value) {
    // The exchange stores the new value and returns the old one for the comparison.
    if (std::exchange(isInteractable, value) != value) UpdateState();
}

void UIButton::UpdateState() {
    Extensions::SetAllActive(defaultObjects, isInteractable);
    Extensions::SetAllActive(disabledObjects, !isInteractable);
    const Handle<UIButtonStyle>& style = isInteractable ? defaultStyle : disabledStyle;
    if (styler && style) styler->SetStyle(style);
}

void UIButton::OnPointerDown(const PointerEventData& /*event*/) {
    if (!isInteractable) return;
    Play(pointerDownClip);
    if (elasticScale) elasticScale->targetScale = kPressedScale;
}

void UIButton::OnPointerUp(const PointerEventData& /*event*/) {
    if (!isInteractable) return;
    HapticManager::Impact(ImpactFeedback::Medium);
    // Handlers run before the release sound and the spring.
    onClick.Raise();
    Play(pointerUpClip);
    if (!elasticScale) return;
    // Set before the pop, which steps the spring at once towards whatever target it finds.
    elasticScale->targetScale = 1;
    if (pop) elasticScale->Pop();
}

}  // namespace vantrel
