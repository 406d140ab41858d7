/*
 * Fills in a level's card and switches it between its open and locked looks. Initialize has to run
 * first, because it keeps the level data from which a later SetUnlocked takes the car's button
 * style.
 */
#include "game/screens/UniverseDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/car/Car.h"
#include "game/widgets/UIButtonStyler.h"

namespace vantrel {

void UniverseDialog::Initialize(const LevelData& level, bool unlocked) {
    levelData = level;
    const Car& car = *level.carPrefab;
    labelText->text = car.Name();
    iconImage->sprite = car.sprite;
    maxSpeedText->text = fmt::format("{}", car.fakeMaxSpeed);
    SetUnlocked(unlocked);
}

void UniverseDialog::SetUnlocked(bool unlocked) {
    // Tinting the sprite black leaves just its outline.
    iconImage->color = unlocked ? kWhite : kBlack;
    styler->SetStyle(unlocked ? levelData.carPrefab->buttonStyle : lockedStyle);
    questionMarkText->object().SetActive(!unlocked);
    lockIcon->object().SetActive(!unlocked);
    labelText->object().SetActive(unlocked);
}

}  // namespace vantrel
