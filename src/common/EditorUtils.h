/// What authoring tools need to know. None of it has an effect in the running game.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vantrel {

class EditorUtils {
public:
    static constexpr std::string_view MENU_ITEM_PATH_PREFIX = "Vantrel/";
};

class CustomAttributes : public Component {
public:
    /// Marks a text field whose value is the name of a scene.
    struct SceneAttribute {};
};

}  // namespace vantrel
