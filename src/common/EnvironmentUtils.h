/// The project's constants, and what the game knows of the build and the device that it runs in.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

class Component;
class Object;

namespace Utils {

constexpr std::string_view PROJECT_NAME = "Vantrel";
constexpr std::string_view NEW_LINE_CHARACTER = "\n";
constexpr int DIGIT_GROUP_DEFAULT_LENGTH = 3;
constexpr std::string_view EMISSION_COLOR_SHADER_PROPERTY_NAME = "_EmissionColor";
constexpr std::string_view EMISSION_SHADER_PROPERTY_NAME = "_EMISSION";

/// "Scenes/Meadow.scene" gives "Meadow".
std::string ScenePathToSceneName(std::string_view scenePath);

/// Whether the device is on any network; nothing is sent to find out where that leads.
bool IsConnectedToTheInternet();
bool IsInDevelopmentBuild();

/// The decimal separator of the locale that the user's environment names for numbers (LC_ALL, LC_NUMERIC or LANG,
/// the first that is not empty), as the system's locale data gives it: "," for "de_DE.UTF-8". A point where none is
/// named, or the one named is not installed (which is logged once). Only the number texts on screen use it; nothing
/// else depends on the locale.
const std::string& UsersDecimalSeparator();

/// The game runs in no editor, so it is always in a build and its requests to an editor do nothing.
constexpr bool IsInBuild() {
    return true;
}
inline void PauseEditor() {}
inline void EditorUtilitySetDirty(const Object& /*object*/) {}
inline void CopySerializedFieldsFromComponentToComponent(const Component& /*a*/, Component& /*b*/) {}

}  // namespace Utils
}  // namespace vantrel
