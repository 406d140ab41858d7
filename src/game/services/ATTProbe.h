#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

/// In a development build, shows the device's tracking-consent state in a box at the top of the screen. In a release
/// build it destroys its object.
class ATTProbe : public Component {
public:
    std::string status = "ATT: (checking…)";
    bool visible = true;

private:
    void OnStart() override;
    void OnFrame() override;

    void AnswerTouches();
    void Draw() const;
};

}  // namespace vantrel
