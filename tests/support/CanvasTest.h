#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace vantrel {

/// An engine with an overlay canvas on which a unit is a pixel.
class CanvasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = RectTransform::CreateObject("Canvas")->object().AddComponent<Canvas>();
    }

    /// A new element that covers `area`, counted from the bottom left of its parent or else of the canvas.
    Handle<RectTransform> AddElement(const Rect& area, const Handle<Transform>& parent = nullptr) const {
        auto element = RectTransform::CreateObject("Element", parent ? parent : Handle(&canvas->transform()));
        element->Place(Vec2(0), area.Center(), area.Size());
        return element;
    }

    template <class T>
    Handle<T> Add(const Rect& area, const Handle<Transform>& parent = nullptr) const {
        return AddElement(area, parent)->object().template AddComponent<T>();
    }

    /// One pointer event and one frame.
    void Touch(PointerPhase phase, Vec2 position) {
        Input::PushPointer({phase, position});
        Step();
    }

    void Tap(Vec2 position) {
        Touch(PointerPhase::Down, position);
        Touch(PointerPhase::Up, position);
    }

    Handle<Canvas> canvas;
};

}  // namespace vantrel
