/*
 * Builds a canvas with the given number of buttons once, then times frames in which nothing in it
 * is changed. All buttons share one style, and the number of draw calls is reported beside the
 * time.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/widgets/UIButtonStyler.h"

namespace vantrel {
namespace {

/// A frame of nothing but captioned buttons, the wait for the GPU included. Twelve cover a third of the screen.
void CanvasFrame(benchmark::State& state) {
    Engine engine({.dataFolder = std::filesystem::temp_directory_path()});
    const auto root = RectTransform::CreateObject("Canvas");
    root->object().AddComponent<Canvas>();
    const auto style = Resources::Shared<UIButtonStyle>("Style", [] { return Create<UIButtonStyle>(); });
    for (int i = 0; i < state.range(0); ++i) {
        const auto button = RectTransform::CreateObject("Button", root);
        // Three to a row: button 4 is in column 1 of row 1, at (270, 170).
        button->Place(Vec2(0), Vec2(90 + 180 * (i % 3), 60 + 110 * (i / 3)), {160, 90});
        UIButtonStyler::AddPlate(button->object(), style);
        RectTransform::CreateObject("Caption", button)->object().AddComponent<Text>([](Text& caption) {
            caption.text = "12.5k";
            caption.outlineWidth = 0.1f;
            caption.shadowColor = kBlack;
        });
    }

    const auto drawFrame = [&] {
        engine.RunFrame(1.0 / 60);
        Graphics::Finish();
    };
    // One untimed frame, so that work done only on the first does not count.
    drawFrame();
    for ([[maybe_unused]] auto iteration : state) drawFrame();
    state.counters["draws"] = Graphics::Stats().drawCalls;
}
// Without buttons the engine's own frame remains, the base to compare the twelve with.
BENCHMARK(CanvasFrame)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantrel
