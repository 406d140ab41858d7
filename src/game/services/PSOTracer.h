#pragma once

#include <string>

#include "engine/core/Owned.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/scene/Component.h"

namespace vantrel::Quobel {

/// In a development build, records the pipeline states that the game draws with, and saves them in the data folder when
/// its button is pressed or the application quits. In a release build it destroys its object.
class PSOTracer : public Component {
public:
    bool IsTracing() const { return collection && collection->IsTracing(); }
    /// Shown at the bottom of the screen.
    const std::string& StatusMessage() const { return statusMessage; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override { StopAndSend(); }

    void StopAndSend();

    Owned<PipelineStateCollection> collection;
    std::string statusMessage;
};

}  // namespace vantrel::Quobel
