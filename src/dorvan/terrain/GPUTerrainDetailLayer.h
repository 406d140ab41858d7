#pragma once

#include <vector>

#include "engine/core/Owned.h"
#include "engine/gfx/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace vantrel::Dorvan {

/// A source of soft shapes for one channel of the detail map. A listed layer is drawn whether it is enabled or not:
/// only `muteLayer` leaves it out.
class GPUTerrainDetailLayer : public Component {
public:
    bool muteLayer = false;

    /// Raised when the shapes have changed.
    Event<> OnLayerDataUpdated;

    /// Gathers the shapes for a box with that centre, and uploads them.
    virtual void CollectData(const Vec3& captureCenter) = 0;
    void TriggerUpdate() { OnLayerDataUpdated.Raise(); }

    /// The shapes on the GPU; none without any. It only grows, so it may hold stale records beyond the current ones.
    Handle<ComputeBuffer> GetBuffer() const { return gpuBuffer; }
    void ReleaseBuffer() { gpuBuffer.Reset(); }

protected:
    void OnDisable() override { ReleaseBuffer(); }

    template <class Record>
    void UpdateBuffer(const std::vector<Record>& data, int stride = sizeof(Record)) {
        const int count = static_cast<int>(data.size());
        if (count == 0) return ReleaseBuffer();
        if (!gpuBuffer || gpuBuffer->Count() < count) gpuBuffer = CreateOwned<ComputeBuffer>(count, stride);
        gpuBuffer->SetData(data);
    }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEdited() override { TriggerUpdate(); }

    Owned<ComputeBuffer> gpuBuffer;
};

}  // namespace vantrel::Dorvan
