/*
 * Builds the world that the car tests run in: a road, a slingshot, an idle run controller and a
 * car template made entirely in code. SetUp() makes them once for each test, AddCar() puts an
 * instance of the template on the road and ties it to the slingshot, and Launch() shoots it.
 * Changes to the template reach just the cars added afterwards. Many expected values in the tests
 * follow from the masses, forces and sizes set here, so a change to one of them moves those
 * results.
 */
#include "CarFixture.h"

#include "engine/animation/ParticleSystem.h"
#include "game/car/ArcadeDamageSystem.h"
#include "game/car/CarInput.h"
#include "game/car/CarRocket.h"
#include "game/car/CarRocketSet.h"
#include "game/car/CarWheel.h"
#include "game/run/Level.h"
#include "game/slingshot/RopeVisual.h"

namespace vantrel {
namespace {

Handle<SceneObject> AddChild(const Handle<SceneObject>& parent, std::string name, const Vec3& position = kZero) {
    Handle<SceneObject> child = SceneObject::Create(std::move(name), parent);
    child->transform().SetLocalPosition(position);
    return child;
}

Handle<Transform> AddMarker(const Handle<SceneObject>& parent, const Vec3& position) {
    return &AddChild(parent, "Marker", position)->transform();
}

Handle<CarWheel> WheelTemplate() {
    const Handle<SceneObject> root = SceneObject::CreateTemplate("Wheel");
    Handle<CarWheel> wheel = root->AddComponent<CarWheel>();
    wheel->wheelCollider = root->AddComponent<WheelCollider>();
    wheel->mesh = AddMarker(root, kZero);
    wheel->smokeParticleSystem = root->AddComponent<ParticleSystem>();
    return wheel;
}

// Makes a weaker and a stronger set, each with one rocket on either side at the same distance, so
// the pair is symmetrical about the car.
void AddRocketSets(const Handle<SceneObject>& root, Car& car) {
    const Handle<SceneObject> explosion = SceneObject::CreateTemplate("Explosion");
    for (const auto& [boost, thrust] : {std::pair(3.0f, 5.0f), std::pair(7.0f, 12.0f)}) {
        const Handle<SceneObject> set = AddChild(root, "Rockets");
        car.rocketSets.push_back(set->AddComponent<CarRocketSet>());
        car.rocketSets.back()->initialBoost = boost;
        car.rocketSets.back()->thrust = thrust;
        for (const float side : {-1.3f, 1.3f}) {
            const Handle<SceneObject> object = AddChild(set, "Rocket", {side, 0.5f, 0});
            object->AddComponent<Rigidbody>();
            object->AddComponent<SphereCollider>()->SetRadius(0.2f);
            const Handle<CarRocket> rocket = object->AddComponent<CarRocket>();
            rocket->explosionPrefab = explosion;
            // Layer 0 alone sets a rocket off. SetUp() moves the car and its rockets to kCarLayer,
            // so they are outside this mask.
            rocket->explodeOnLayers = MaskOf(0);
            rocket->aeroFactor = 0.02f;
        }
    }
}

Handle<Car> CarTemplate(const Handle<Mesh>& hull, const Handle<Mesh>& shell) {
    const Handle<SceneObject> root = SceneObject::CreateTemplate("Car");
    const Handle<Rigidbody> body = root->AddComponent<Rigidbody>();
    // The tests calculate with these numbers: launch speed and floating depth use the mass of 100,
    // and the air control test turns spin back into torque with this inertia tensor.
    body->mass = 100;
    body->angularDamping = 3;
    body->SetInertiaTensor({160, 180, 100});
    // Without smoothing a pressed key has its full effect at once, so the tests need not wait for
    // the input to build up.
    root->AddComponent<CarInput>()->inputSmoothingTime = 0;

    Handle<Car> car = root->AddComponent<Car>();
    car->aeroFactor = 0.004f;
    car->waterBouyancy = 2000;
    car->waterDrag = car->snowDrag = 3;
    car->meshCollider = root->AddComponent<MeshCollider>();
    car->meshCollider->material.friction = 0.2f;
    car->centerOfMass = AddMarker(root, {0, -0.2f, 0});
    car->slingshotHook = AddMarker(root, {0, 0, -1.8f});
    car->frontWheelTransforms = {AddMarker(root, {-0.8f, 0, 1.25f}), AddMarker(root, {0.8f, 0, 1.25f})};
    car->rearWheelTransforms = {AddMarker(root, {-0.8f, 0, -1.25f}), AddMarker(root, {0.8f, 0, -1.25f})};
    car->sparkEffectPrefab = SceneObject::CreateTemplate("Spark");
    car->splashEffectPrefab = SceneObject::CreateTemplate("Splash");
    car->dragSparks = AddChild(root, "Sparks")->AddComponent<ParticleSystem>();

    car->damageSystem = root->AddComponent<ArcadeDamageSystem>();
    car->damageSystem->collisionImpulseThreshold = 300;
    car->damageSystem->maxCollisionImpulse = 1000;
    // One pass for each of the three tiers. Every shell goes into the list of objects disabled by
    // default, and the tier's own entry names the one that belongs to it.
    for (const float damping : {0.0f, 0.138f, 0.118f}) {
        const Handle<SceneObject> part = AddChild(root, "Shell");
        MeshRenderer::AddTo(*part, shell, Material::Default());
        car->defaultDisableObjects.push_back(part);
        car->damageSystem->ObjectMeshFilters.push_back(part->GetComponent<MeshFilter>());
        car->upgradeDatas.push_back({"Tier", damping, {part}, WheelTemplate(), hull});
    }
    AddRocketSets(root, *car);
    return car;
}

Handle<Slingshot> AddSlingshot() {
    const Handle<SceneObject> root = SceneObject::Create("Slingshot");
    Handle<Slingshot> slingshot = root->AddComponent<Slingshot>();
    slingshot->width = 6;
    slingshot->leftPole = AddMarker(root, kZero);
    slingshot->rightPole = AddMarker(root, kZero);
    slingshot->terrainLayerMask = MaskOf(0);
    const Handle<SceneObject> band = AddChild(root, "Band");
    slingshot->ropeRenderers = {MeshRenderer::AddTo(*band, nullptr, nullptr)};
    // The ends of the rope lie at -3 and 3 to match the slingshot's width of 6.
    slingshot->ropeVisual = band->AddComponent<RopeVisual>([](RopeVisual& rope) {
        rope.A = {-3, 2, 0};
        rope.C = {3, 2, 0};
    });
    // One force for each tier; the weak launch test derives its expected speed from the first.
    for (const float force : {1600.0f, 3400.0f, 17000.0f}) slingshot->upgradeDatas.push_back({"Tier", force});
    return slingshot;
}

}  // namespace

void CarFixture::SetUp() {
    PhysicsTest::SetUp();
    road = AddGround(RoadMesh(700));
    slingshot = AddSlingshot();
    // Disabled while it is being spawned, so the controller never starts a run of its own and
    // keeps whatever state a test sets.
    manager = Spawn<GameManager>("Manager", [](GameManager& idle) { idle.SetEnabled(false); });
    manager->level = Spawn<Level>("Level");
    manager->level->slingshot = slingshot;
    // Comes after the level has been given its slingshot, which the controller reaches through the
    // level.
    manager->GoToSlingshot();

    const Bounds body{{0, 0.2f, 0}, {0.9f, 0.45f, 1.8f}};
    MeshData hull = BoxData(body);
    // Narrows the hull towards the top: corners at y = 0.65 move in from x = 0.9 to 0.225 and from
    // z = 1.8 to 0.72, while those below zero stay. The visible shell remains a full box.
    for (Vec3& corner : hull.positions) corner *= corner.y > 0 ? Vec3(0.25f, 1, 0.4f) : kOne;
    const Handle<Mesh> hullMesh = Keep(hull);
    const Handle<Mesh> shellMesh = Keep(BoxData(body, 12));
    prefab = Resources::Shared<Car>("Car", [&] { return CarTemplate(hullMesh, shellMesh); });
    prefab->waterMask = MaskOf(kWaterLayer);
    for (SceneObject* object : prefab->object().Subtree()) object->SetLayer(kCarLayer);
}

void CarFixture::AddCar(const Vec3& position, const Quat& rotation) {
    // The old car goes at once, not at the end of the frame, so it cannot collide with the new
    // one.
    if (car) DestroyImmediate(Handle(&car->object()));
    manager->car = car = Instantiate(prefab);
    car->SetPositionAndRotation(position, rotation);
    // The event belongs to the car, so each new instance has to be connected again; otherwise the
    // slingshot would miss its early physics step.
    car->OnEarlyFixedUpdate.Add(slingshot.Get(), &Slingshot::OnEarlyFixedUpdate);
}

void CarFixture::Launch(const Vec3& pull) {
    // The car first settles on its wheels. Aiming has to start before the drag is set, and the
    // second wait lets the car follow the pull before it is let go.
    StepSeconds(0.2);
    slingshot->StartAiming();
    slingshot->UpdateDrag(pull);
    StepSeconds(0.5);
    slingshot->EndAiming();
}

bool CarFixture::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the clock, so one that already holds costs no step, and one
    // met by the very last step still counts.
    for (const float deadline = Time::Now() + seconds; !condition(); Step()) {
        if (Time::Now() > deadline) return false;
    }
    return true;
}

std::vector<Handle<SceneObject>> CarFixture::Effects(const std::string& name) {
    std::vector<Handle<SceneObject>> instances;
    for (Object* object : ObjectTable::LiveObjects()) {
        const Handle<SceneObject> instance = Handle(object).As<SceneObject>();
        // Instances carry the template's name with "(Clone)" added, which keeps the template
        // itself out of the result. Objects of other kinds give an empty handle and are passed
        // over.
        if (instance && instance->Name() == name + "(Clone)") instances.push_back(instance);
    }
    return instances;
}

}  // namespace vantrel
