/*
 * Translates the game's feedback kinds into device presets and plays them through PlayIfEnabled,
 * which asks for the experiment flag on every call, so a change of the flag counts from the next
 * one.
 */
#include "game/app/HapticManager.h"

#include "engine/platform/Haptics.h"
#include "game/app/ApplicationManager.h"
#include "game/services/ABsHandler.h"

namespace vantrel {
namespace {

HapticPreset PresetFor(ImpactFeedback feedback) {
    switch (feedback) {
        case ImpactFeedback::Light: return HapticPreset::LightImpact;
        case ImpactFeedback::Heavy: return HapticPreset::HeavyImpact;
        // Medium is handled here, together with a value outside the enum.
        default: return HapticPreset::MediumImpact;
    }
}

HapticPreset PresetFor(NotificationFeedback feedback) {
    switch (feedback) {
        case NotificationFeedback::Warning: return HapticPreset::Warning;
        case NotificationFeedback::Error: return HapticPreset::Failure;
        // Success is handled here, as is a value outside the enum.
        default: return HapticPreset::Success;
    }
}

void PlayIfEnabled(HapticPreset preset) {
    if (HapticManager::IsAndroidHapticsEnabled()) Haptics::Play(preset);
}

}  // namespace

void HapticManager::Impact(ImpactFeedback feedback) {
    // The player's switch is tested first; when it is off, the experiment flag is not asked for.
    if (ApplicationManager::playerData().hapticOn) PlayIfEnabled(PresetFor(feedback));
}

void HapticManager::Notification(NotificationFeedback feedback) {
    PlayIfEnabled(PresetFor(feedback));
}

void HapticManager::Selection() {
    PlayIfEnabled(HapticPreset::Selection);
}

bool HapticManager::IsAndroidHapticsEnabled() {
    return ABsHandler::androidHaptics().on;
}

}  // namespace vantrel
