/*
 * Gathers the state of the running game into one JSON object, from which the playtest's players
 * and records make their decisions. ReportGame finds the current run and asks a helper for each
 * section; the car and run sections are null while there is no car. The road points are derived
 * from the car's place: DistanceAlong projects it onto the track, and RoadCentre turns that
 * distance, with or without a lead, back into a point.
 */
#include "playtest/GameReport.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/ComputeBuffer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIQuery.h"
#include "game/app/ApplicationManager.h"
#include "game/app/PlayerDataDescription.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/UpgradeScreen.h"
#include "game/screens/Viewport.h"
#include "game/services/LocalAdverts.h"
#include "game/services/RateDialog.h"
#include "track/Track.h"

namespace vantrel {
namespace {

constexpr float kLookAhead = 20;  ///< m

template <int N>
Json ToArray(const glm::vec<N, float>& vector) {
    // Starts as an empty array rather than as null.
    Json array = Json::array();
    for (int i = 0; i < N; ++i) array.push_back(JsonHelper::ToJson(vector[i]));
    return array;
}

/// How far along the road a point is, to the nearest metre's sample and then along its heading.
float DistanceAlong(Track& track, const Vec3& point) {
    // Heights are left out, so a car in the air is matched to the road beneath it.
    const auto offsetFrom = [&](float distance) {
        return (point - track.GetSampledDataAtDistance(distance).position) * Vec3(1, 0, 1);
    };
    float nearest = 0;
    // Looks at every whole metre from the start of the road, so the cost of a report grows with
    // the road's length. On a tie the earlier metre stays.
    for (int metre = 1; metre <= FloorToInt(track.GroundLength()); ++metre) {
        const auto distance = static_cast<float>(metre);
        if (LengthSquared(offsetFrom(distance)) < LengthSquared(offsetFrom(nearest))) nearest = distance;
    }
    // The remainder refines the whole metre: 0.4 m beyond the sample at 37 gives 37.4. It is not
    // clamped, so a point 3 m behind the start of a straight road gives -3, and one past the end
    // gives more than the length.
    return nearest + dot(offsetFrom(nearest), track.GetSampledDataAtDistance(nearest).direction);
}

/// Past its end the road is taken to go straight on.
Vec3 RoadCentre(Track& track, float distance) {
    const TrackPathSampler::Sample sample = track.GetSampledDataAtDistance(distance);
    // The extra term is zero on the road itself. On a road of 100 m, a distance of 120 adds 20 m
    // along the heading.
    return sample.position + sample.direction * std::max(distance - track.GroundLength(), 0.0f);
}

// Wheels or body touching the ground both count as grounded. The screen point is null without a
// main camera.
Json ReportCar(const Car& car) {
    const Vec3 position = car.transform().Position();
    const Handle<Camera> camera = Camera::Main();
    return {{"position", ToArray(position)},
            {"velocity", ToArray(car.rb->LinearVelocity())},
            {"up", ToArray(car.transform().Up())},
            {"grounded", car.isGrounded || car.isBodyGrounded},
            {"inWater", car.isInWater},
            {"inSnow", car.isInSnow},
            {"screen", camera ? ToArray(Vec2(camera->WorldToScreenPoint(position))) : Json()}};
}

Json ReportRun(const GameManager& run) {
    const Vec3 car = run.car->transform().Position();
    const Handle<Track> track = run.level->track;
    const float along = track ? DistanceAlong(*track, car) : 0;
    // Without a track, the car's own position stands in for the road's centre and the road is
    // taken to run straight forward, so steering still gets two distinct points.
    const auto road = [&](float lead) {
        return ToArray(track ? RoadCentre(*track, along + lead) : car + kForward * lead);
    };
    return {{"distance", JsonHelper::ToJson(run.maxDistanceTravelled)},
            {"length", JsonHelper::ToJson(run.level->Length())},
            {"reward", run.coinReward},
            {"road", road(0)},
            {"ahead", road(kLookAhead)}};
}

// The keys are also the names of the buttons on the upgrade screen, and CasualPlayer uses one
// string for both the price and the tap.
Json ReportPrices() {
    return {{"Car", UpgradeScreen::GetCarUpgradePrice()},
            {"Slingshot", UpgradeScreen::GetSlingshotUpgradePrice()},
            {"Income", UpgradeScreen::GetIncomeUpgradePrice()}};
}

// The typeid of a reference names the object's actual class, so a Handle<Viewport> yields the name
// of the particular screen.
std::string ClassOf(const Object& object) {
    return TypeName(typeid(object));
}

Json ReportScreens() {
    Json names = Json::array();
    for (const Handle<Viewport>& screen : SceneManager::FindAll<Viewport>()) {
        if (screen->IsShow()) names.push_back(ClassOf(*screen));
    }
    // The viewports above must be showing to be listed; for these three it is enough to exist.
    if (SceneManager::FindFirst<LoadingScreen>()) names.push_back("LoadingScreen");
    if (SceneManager::FindFirst<RateDialog>()) names.push_back("RateDialog");
    if (SceneManager::FindFirst<AdvertCard>()) names.push_back("Advert");
    return names;
}

Json ReportButtons() {
    Json buttons = Json::object();
    for (const PressableControl& control : UIQuery::PressableControls()) {
        // A control is named after the screen that holds it, as in "UpgradeScreen/Play". Outside a
        // viewport and the rate dialog it goes under "Overlay". If two controls share a name, the
        // later one replaces the earlier.
        Handle<Component> screen = control.object->GetComponentInParent<Viewport>();
        if (!screen) screen = control.object->GetComponentInParent<RateDialog>();
        buttons[fmt::format("{}/{}", screen ? ClassOf(*screen) : "Overlay", control.object->Name())] =
            ToArray(control.screenPoint);
    }
    return buttons;
}

}  // namespace

Json ReportGame() {
    const Handle<GameManager> run = SceneManager::FindFirst<GameManager>();
    // Both sections below dereference the car, so a run that has none yet reports them as null but
    // still reports its state.
    const bool hasCar = run && run->car;
    return {{"frame", Time::FrameCount()},
            {"time", Time::PreciseRealNow()},
            {"scene", SceneManager::ActiveSceneName()},
            {"state", run ? Json(ToString(run->gameState())) : Json()},
            {"player", JsonHelper::ToJson(ApplicationManager::playerData())},
            {"prices", ReportPrices()},
            {"car", hasCar ? ReportCar(*run->car) : Json()},
            {"run", hasCar ? ReportRun(*run) : Json()},
            {"screens", ReportScreens()},
            {"buttons", ReportButtons()},
            {"texts", UIQuery::VisibleTexts()}};
}

Json ReportLiveObjects() {
    return {{"objects", CountLive<SceneObject>()}, {"meshes", CountLive<Mesh>()},
            {"textures", CountLive<Texture>()},    {"buffers", CountLive<ComputeBuffer>()},
            {"materials", CountLive<Material>()},  {"colliders", CountLive<Collider>()}};
}

}  // namespace vantrel
