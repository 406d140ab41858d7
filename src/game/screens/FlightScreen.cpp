/*
 * Keeps the flight display in step with the run by reading GameManager and its car afresh in every
 * late frame. Showing the screen picks one of two speedometers, and the speed update then writes
 * through the handles chosen there. The rocket button starts the burn, after which its fill and
 * swelling follow the car's own rocket state.
 */
#include "game/screens/FlightScreen.h"

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/screens/FlightInputPanel.h"
#include "game/screens/ScreenEffects.h"
#include "game/services/ABsHandler.h"
#include "game/widgets/UIButton.h"

namespace vantrel {
namespace {

/// The gauge's dial covers three quarters of a turn.
constexpr float kMaxSpeedFill = 0.75f;
constexpr float kBurningSwellForce = 100;

}  // namespace

void FlightScreen::OnStart() {
    rocketButton->onClick.Add(this, &FlightScreen::UseRocket);
    InitSpeedometer();
}

// The speedometer is chosen again on each show, as the rocket count or the experiment may have
// changed since the last one.
void FlightScreen::OnStartShow() {
    InitSpeedometer();
    rocketFillImage->object().SetActive(false);
    if (const Handle<RectTransform> base = inputPanel->permanentJoystickParent) {
        const Handle<ElasticScale> spring = base->object().GetComponent<ElasticScale>();
        // Starting from nothing makes the permanent joystick grow into view.
        spring->SetScale(0);
        spring->Pop();
    }
}

void FlightScreen::InitSpeedometer() {
    const bool hasRockets = ApplicationManager::playerData().currentLevelRocketUpgradeCount > 0;
    speedText = hasRockets ? rocketSpeedText : defaultSpeedText;
    speedFillImage = hasRockets ? rocketSpeedFillImage : defaultSpeedFillImage;
    rocketSpeedometer->SetActive(hasRockets);
    defaultSpeedometer->SetActive(!hasRockets);
    speedometerParent->SetAnchoredPosition(ABsHandler::permanentJoystick().on ? permanentJoystickSpeedometerPosition
                                                                              : defaultSpeedometerPosition);
}

void FlightScreen::UseRocket() {
    // The button's own state is the guard: the first use switches it off, so a second call ends
    // here.
    if (!rocketButton->interactable()) return;
    rocketButton->SetInteractable(false);
    const Handle<vantrel::CanvasGroup> group = rocketButton->GetComponent<vantrel::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
    rocketFillImage->object().SetActive(true);
    GameManager::Instance()->car->UseRockets();
}

void FlightScreen::OnLateFrame() {
    UpdateProgress();
    UpdateSpeed();
    UpdateRocket();
}

void FlightScreen::UpdateProgress() {
    const GameManager& game = *GameManager::Instance();
    const float progress = Clamp01(game.maxDistanceTravelled / game.level->Length());
    progressFillImage->fillAmount = progress;
    progressPercentageText->text = fmt::format("{}%", RoundToInt(progress * 100));

    // The track's pivot is at its centre, so progress is shifted by a half. On a track 400 high,
    // progress of 0.25 lies at -100.
    const Vec3 onTrack = progressParent->TransformPoint({0, (progress - 0.5f) * progressParent->Size().y, 0});
    // Goes through world space because the icon may have another parent than the track.
    progressIcon->SetAnchoredPosition(progressIcon->Parent()->InverseTransformPoint(onTrack));
}

void FlightScreen::UpdateSpeed() {
    const Car& car = *GameManager::Instance()->car;
    const float speed = Length(car.rb->LinearVelocity());
    // Metres per second to kilometres per hour: 50 becomes 180.
    speedText->text = std::to_string(RoundToInt(speed / 1000 * 60 * 60));
    speedFillImage->fillAmount = std::min(speed / car.maxSpeed, kMaxSpeedFill);
}

void FlightScreen::UpdateRocket() {
    const Car& car = *GameManager::Instance()->car;
    // The start time counts only once the rockets were used. Before that the fill is full; one
    // second into a four-second burn it is 0.75, and after the burn the clamp holds it at 0.
    const float burnt = car.hasUsedRockets ? (Time::Now() - car.rocketStartTime) / car.rocketDuration : 0;
    rocketFillImage->fillAmount = Clamp01(1 - burnt);
    // Written every frame, so the swelling force drops back to zero when the burn ends.
    rocketButton->GetComponent<ElasticScale>()->scaleForce = car.isUsingRockets ? kBurningSwellForce : 0;
}

}  // namespace vantrel
