/// The game's only way to make the device vibrate.
#pragma once

namespace vantrel {

enum class ImpactFeedback { Light, Medium, Heavy };
enum class NotificationFeedback { Success, Warning, Error };

/// Nothing plays unless the installation's haptics experiment is on. Only `Impact` also heeds the player's switch.
class HapticManager {
public:
    static void Impact(ImpactFeedback feedback);
    static void Notification(NotificationFeedback feedback);
    static void Selection();

    static bool IsSupport() { return IsAndroidHapticsEnabled(); }
    static bool IsAndroidHapticsEnabled();
};

}  // namespace vantrel
