/// The layouts of the screens. Each function adds one screen to the safe area of a level's canvas.
#pragma once

#include "content/screens/Theme.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/Viewport.h"

namespace vantrel {

class UniverseDialog;

namespace Layouts {

using Theme::Node;

// ShopLayouts.cpp
void AddUpgradeScreen(const Node& parent);
void AddCoinsScreen(const Node& parent);
void AddMajorUpgradeScreen(const Node& parent);

// MenuLayouts.cpp
void AddSettingsScreen(const Node& parent);
void AddGemShopScreen(const Node& parent);

// RunLayouts.cpp
void AddAimInputScreen(const Node& parent);
void AddSlingshotScreen(const Node& parent);
void AddFlightScreen(const Node& parent);

// RewardLayouts.cpp
void AddDistanceScreen(const Node& parent);
void AddMultiplyCoinsScreen(const Node& parent);
void AddLevelCompleteScreen(const Node& parent);
void AddUniverseCompleteScreen(const Node& parent);
void AddConfettiScreen(const Node& parent);

// MapLayout.cpp
void AddUniversesScreen(const Node& parent);
/// The template of a level's card.
Handle<UniverseDialog> CreateLevelCard();
constexpr Vec2 kLevelCardSize{184, 140};

// CoverLayouts.cpp
void AddTransitionScreen(const Node& parent);

/// Adds the root of a screen that fills `parent`, named after its type. It only fades until it is given a `main`.
template <std::derived_from<Viewport> Screen>
Screen& AddScreen(const Node& parent) {
    SceneObject& root = Theme::AddBox(parent, TypeName(typeid(Screen)))->object();
    root.AddComponent<CanvasGroup>();
    return *root.AddComponent<Screen>();
}

/// Adds the part of a screen that its transitions move, and returns it.
inline Node AddMain(Viewport& screen, Viewport::TransitionType transition = Viewport::TransitionType::Scale) {
    screen.transitionType = transition;
    screen.main = Theme::AddBox(RectTransform::Of(screen.object()), "Main");
    return screen.main;
}

/// The root of a template for an interface element; zero size fills its parent.
inline Node CreateTemplate(std::string name, Vec2 size = {}) {
    Node root = RectTransform::Of(*SceneObject::CreateTemplate<RectTransform>(std::move(name)));
    size == Vec2(0) ? root->Stretch() : root->SetSizeDelta(size);
    return root;
}

/// The corner that the way out of a full screen has to itself.
constexpr Theme::Spot kCornerButtonSpot{Theme::kTopLeft, {44, -46}, {60, 62}};
/// Where the thumb finds the way on.
constexpr Theme::Spot kNextButtonSpot{Theme::kBottom, {0, 62}, {230, 74}};

}  // namespace Layouts
}  // namespace vantrel
