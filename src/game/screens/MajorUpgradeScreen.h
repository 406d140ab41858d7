#pragma once

#include <string>

#include "game/screens/Viewport.h"

namespace vantrel {

class Text;

/// Names what a reveal has just given the player.
class MajorUpgradeScreen : public Viewport {
public:
    Handle<Text> messageText;  ///< its object carries an ElasticScale

    void ShowMessage(std::string message);

private:
    void OnStartShow() override;
};

}  // namespace vantrel
