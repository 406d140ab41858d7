/*
 * Holds a body's pose, velocities and gathered accelerations, and tells the PhysicsWorld when its
 * mass properties or kinematic state change. While `shownVersion` equals the transform's version,
 * the body's own `pose` counts; otherwise the transform was moved from outside and is read
 * instead. Forces turn into velocity at once or into acceleration that waits for IntegrateForces,
 * which uses it up.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace vantrel {
namespace {

// Returns its argument by reference, so that a caller can check and assign in one expression. For
// a temporary, the result lasts only until that expression ends.
const Vec3& Finite(const Vec3& v) {
    if (!IsFinite(v)) throw std::invalid_argument("A rigid body was given a vector that is not finite.");
    return v;
}

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}
bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

Handle<Rigidbody> Rigidbody::Carrying(const SceneObject& object) {
    for (Handle<Transform> link = &object.transform(); link; link = link->Parent()) {
        // A disabled body is passed over, and the search goes on with the parents.
        Handle<Rigidbody> body = link->object().GetComponent<Rigidbody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Setting the value it already has keeps the velocities and the gathered forces; only a real
    // change clears them.
    if (std::exchange(kinematic, isKinematic) == isKinematic) return;
    shownVersion = 0;
    linearVelocity = angularVelocity = linearAcceleration = angularAcceleration = kZero;
    NotifyChanged();
}

void Rigidbody::SetPosition(const Vec3& position) {
    Teleport({Finite(position), Rotation()});
}
void Rigidbody::SetRotation(const Quat& rotation) {
    Teleport({Position(), glm::normalize(rotation)});
}
void Rigidbody::MovePosition(const Vec3& position) {
    Move({Finite(position), Rotation()});
}
void Rigidbody::MoveRotation(const Quat& rotation) {
    Move({Position(), glm::normalize(rotation)});
}

void Rigidbody::SetLinearVelocity(const Vec3& velocity) {
    linearVelocity = Finite(velocity);
}
void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    angularVelocity = Finite(velocity);
}

Vec3 Rigidbody::PointVelocity(const Vec3& point) const {
    return linearVelocity + cross(angularVelocity, point - WorldCenterOfMass());
}

// The check comes after the division and before the sum, so a throw leaves the motion as it was.
// With a mass of 2, an Impulse of 10 adds 5 to the velocity now, and a Force of 10 adds 5 to the
// acceleration.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (kinematic) return;
    (ActsAtOnce(mode) ? linearVelocity : linearAcceleration) += Finite(DependsOnMass(mode) ? force / mass : force);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (kinematic) return;
    (ActsAtOnce(mode) ? angularVelocity : angularAcceleration) +=
        Finite(DependsOnMass(mode) ? WorldInverseInertia() * torque : torque);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddImpulseAt(const Vec3& impulse, const Vec3& point) {
    AddForce(impulse, ForceMode::Impulse);
    // An impulse of (0, 10, 0) applied 1 m along x from the centre gives a torque of (0, 0, 10).
    AddTorque(cross(point - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

Vec3 Rigidbody::CenterOfMass() const {
    return authoredCenter ? *authoredCenter : Distribution().center;
}

void Rigidbody::SetCenterOfMass(const Vec3& localCenter) {
    authoredCenter = Finite(localCenter);
    NotifyChanged();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    const Pose current = CurrentPose();
    return current.position + current.rotation * CenterOfMass();
}

Vec3 Rigidbody::InertiaTensor() const {
    // The distribution is that of 1 kg, so a new `mass` counts here without a notification.
    // Moments that were set are not scaled.
    return authoredMoments ? *authoredMoments : Distribution().moments * mass;
}

void Rigidbody::SetInertiaTensor(const Vec3& moments) {
    authoredMoments = Finite(moments);
    NotifyChanged();
}

Quat Rigidbody::InertiaTensorRotation() const {
    return authoredMoments ? kIdentity : Distribution().axes;
}

Mat3 Rigidbody::WorldInverseInertia() const {
    const Vec3 moments = InertiaTensor();
    Mat3 inverse(0);
    // Moments of (2, 4, 0) give (0.5, 0.25, 0), so no torque turns the third axis.
    for (int i = 0; i < 3; ++i) inverse[i][i] = moments[i] > 1e-8f ? 1 / moments[i] : 0;
    const Mat3 axes = glm::mat3_cast(Rotation() * InertiaTensorRotation());
    return axes * inverse * glm::transpose(axes);
}

float Rigidbody::InverseMassAt(const Vec3& point, const Vec3& direction) const {
    // Acts as if infinitely heavy: no impulse changes its speed.
    if (kinematic) return 0;
    const Vec3 lever = cross(point - WorldCenterOfMass(), direction);
    return 1 / mass + dot(lever, WorldInverseInertia() * lever);
}

void Rigidbody::OnEnable() {
    shownVersion = 0;
    pose = stepStartPose = stepEndPose = CurrentPose();
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

Rigidbody::Pose Rigidbody::CurrentPose() const {
    return transform().Version() == shownVersion ? pose : Pose{transform().Position(), transform().Rotation()};
}

void Rigidbody::FollowTransform() {
    if (transform().Version() == shownVersion) return;
    // Has to precede the next line: once the versions match, CurrentPose would return the old
    // `pose`.
    pose = CurrentPose();
    shownVersion = transform().Version();
    if (!kinematic) stepStartPose = stepEndPose = pose;
}

void Rigidbody::Show(const Pose& shown) {
    transform().SetPositionAndRotation(shown.position, shown.rotation);
    // Read after the write, so that the body does not take its own move for one from outside.
    shownVersion = transform().Version();
}

void Rigidbody::Teleport(const Pose& target) {
    pose = stepStartPose = stepEndPose = target;
    Show(target);
}

void Rigidbody::Move(const Pose& target) {
    // Without this, a pending move from outside would keep CurrentPose reading the transform, and
    // a simulated body's target would be ignored.
    FollowTransform();
    pose = target;
    if (kinematic) Show(target);
}

const Rigidbody::MassDistribution& Rigidbody::Distribution() const {
    if (HasWoken()) PhysicsWorld::Current().Refresh();
    return distribution;
}

void Rigidbody::NotifyChanged() {
    if (HasWoken()) PhysicsWorld::Current().Invalidate(*this);
}

void Rigidbody::IntegrateForces() {
    // Dividing never reverses or stops a motion, however strong the damping.
    const auto advance = [](const Vec3& velocity, Vec3& acceleration, float damping) {
        // Emptying the acceleration makes a force act for one step only. Without one, a speed of
        // 12 with damping times step at 0.2 becomes 10.
        return (velocity + std::exchange(acceleration, kZero) * Time::kFixedDelta) / (1 + damping * Time::kFixedDelta);
    };
    linearVelocity = advance(linearVelocity, linearAcceleration, linearDamping);
    angularVelocity = ClampLength(advance(angularVelocity, angularAcceleration, angularDamping), maxAngularVelocity);
}

}  // namespace vantrel
