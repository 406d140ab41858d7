/*
 * Builds the loading screen and the transition screen around one poster, so a change in AddPoster
 * shows on both. The transition cover joins a level's canvas but sorts on a nested canvas of its
 * own. The loading screen has its own root canvas and is kept as a template, which
 * AddLoadingScreen copies.
 */
#include "content/screens/Decorations.h"
#include "content/screens/Layouts.h"
#include "content/screens/Screens.h"
#include "engine/core/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/TransitionScreen.h"

namespace vantrel {

using namespace Theme;

namespace {

// A loading screen comes in below the transition cover and then rises above it.
constexpr int kTransitionSortingOrder = 1000;
constexpr int kLoadingSortingOrder = 1001;

/// The flying car over the hills, which both covers share, so that one melts into the other.
Node AddPoster(const Node& parent) {
    Node sky = Decorations::AddBackdrop(parent, Color::Hex(0x2b8ff5), Color::Hex(0xbdf0ff));
    // x and y place a cloud and z scales it. z also sets the phase, in periods: 1.1 * 3 = 3.3
    // starts three tenths into a swing, and clouds of equal z swing in step.
    for (const Vec3& cloud :
         {Vec3(-150, 300, 1.1f), Vec3(160, 235, 0.75f), Vec3(175, -75, 0.9f), Vec3(-170, -100, 0.7f),
          Vec3(90, 440, 0.9f), Vec3(-460, 150, 1.3f), Vec3(480, 260, 1.2f)}) {
        const Handle<Sprite> picture = Sprites::Get(Element::Cloud);
        const Spot spot{kCentre, Vec2(cloud), picture->size * cloud.z};
        Decorations::Sway(AddImage(sky, "Cloud", picture, spot, kWhite.WithAlpha(0.85f)), {16, 0}, 9, cloud.z * 3);
    }
    const Handle<Sprite> landscape = Sprites::Get(Element::Landscape);
    // The tiles stand one unit closer than their width, so that neighbours overlap and no seam
    // shows. The middle one comes last and lies over both.
    for (const float tile : {-1.0f, 1.0f, 0.0f}) {
        AddImage(sky, "Landscape", landscape,
                 {kBottom, {tile * (landscape->size.x - 1), landscape->size.y / 2}, landscape->size});
    }
    Decorations::AddRays(sky, {kCentre, {0, 110}, {620, 620}}, kWhite.WithAlpha(0.45f));
    Decorations::Sway(AddImage(sky, "Emblem", Sprites::Get(Element::Emblem), {kCentre, {-20, 150}, {300, 164}}), {0, 7},
                      1.6f, 0);
    const Handle<Text> title = AddLabel(sky, "Title", "VANTREL", 84, {kCentre, {0, 22}, {410, 100}}, kGoldColor);
    title->transform().SetLocalEulerAngles({0, 0, 4});
    return sky;
}

Handle<LoadingScreen> CreateLoadingScreen() {
    const Node root = MakeCanvas(Layouts::CreateTemplate("LoadingScreen", kCanvasSize)->object(), kLoadingSortingOrder);
    const Node sky = AddPoster(root);
    AddLabel(sky, "Caption", "LOADING", 32, {kBottom, {0, 104}, {300, 40}});
    // The phases are 0.18, 0 and -0.18 from left to right, so each coin peaks 0.18 * 0.9 = 0.16 s
    // after the one on its left and a wave runs to the right.
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        const Spot spot{kBottom, {40 * place, 56}, {34, 34}};
        Decorations::Sway(AddImage(sky, "Coin", Sprites::Get(Icon::Coin), spot), {0, 7}, 0.9f, -0.18f * place);
    }

    // AddScreen, which would add the group, is not used here, so the group is added and handed
    // over by hand.
    Handle<LoadingScreen> screen = root->object().AddComponent<LoadingScreen>();
    screen->canvasGroup = root->object().AddComponent<CanvasGroup>();
    return screen;
}

}  // namespace

void Layouts::AddTransitionScreen(const Node& parent) {
    TransitionScreen& screen = AddScreen<TransitionScreen>(parent);
    // A level is not fit to be seen until it has started up.
    screen.m_VisibleAtStart = true;
    screen.object().AddComponent<Canvas>([](Canvas& canvas) {
        // Without this the nested canvas would follow its parent's order and the next line would
        // have no effect.
        canvas.overrideSorting = true;
        canvas.sortingOrder = kTransitionSortingOrder;
    });
    AddPoster(NodeOf(screen));
}

Handle<LoadingScreen> Screens::LoadingScreenPrefab() {
    return Resources::Shared<LoadingScreen>("Screens/LoadingScreen", CreateLoadingScreen);
}

Handle<LoadingScreen> Screens::AddLoadingScreen() {
    return Instantiate(LoadingScreenPrefab());
}

}  // namespace vantrel
