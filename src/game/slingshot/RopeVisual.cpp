/*
 * Simulates the band as a chain of nodes joined by segments with rest lengths. An update moves the
 * nodes by inertia and gravity, puts the pinned ones back, draws the segments towards their rest
 * lengths and rebuilds the mesh. That order matters, since pinned nodes drift in the first step
 * and the relaxing treats them as immovable. The ends and the middle have to be set before the
 * update. There is one more node than there are segments.
 */
#include "game/slingshot/RopeVisual.h"

namespace vantrel {
namespace {

constexpr float kBranchSlack = 0.03f;  ///< of each held part, m
constexpr float kNoMidSlack = 0.05f;   ///< of the released band, m
/// A longer frame slows the band down rather than throw it about, s.
constexpr float kMaxTimeStep = 1.0f / 30;
constexpr float kMinLength = 1e-6f;  ///< m

/// How far `node` is from `first` to `last`; half-way when they are one.
float Progress(int node, int first, int last) {
    return first == last ? 0.5f : static_cast<float>(node - first) / static_cast<float>(last - first);
}

}  // namespace

void RopeVisual::OnWake() {
    CreateMesh();
    const auto wanted = static_cast<size_t>(std::max(segments, 2));
    // An edit runs this again, and the band keeps its shape unless the number of segments changed.
    const bool needsSeeding = rest.size() != wanted;
    rest.resize(wanted);
    InitMode(!isReleased);
    if (needsSeeding) SeedPositions();
    BuildTubeMesh();
}

void RopeVisual::UpdateRope() {
    if (!mesh || !IsVisible()) return;
    if (isReleased != (hold.kind == Hold::Kind::None)) InitMode(!isReleased);
    if (!fixedTotalLength) MeasureBaselines();
    Integrate(Clamp(Time::Delta() * timeScale, 0, kMaxTimeStep));
    Pin();
    for (int pass = 0; pass < solverIterations; ++pass) RelaxSegments();
    BuildTubeMesh();
}

void RopeVisual::InitMode(bool held) {
    const int count = SegmentCount();
    if (held && !std::exchange(baselinesCaptured, true)) baseAB = baseBC = Distance(A, C) / 2;
    if (!held) {
        baseAC = Distance(A, C);
        // The empty hold covers only node 0, which is an end anyway, so IsPinned needs no test of
        // the kind.
        hold = {};
    } else if (useMidSpanLine && midSpanNodes > 0) {
        const int nodes = std::min(midSpanNodes, count + 1);
        // The pouch is centred on the chain but kept off both ends: 32 segments and 5 nodes give
        // nodes 14 to 18, around node 16.
        const int first = Clamp(count / 2 - nodes / 2, 1, count - 1);
        hold = {Hold::Kind::Pouch, first, Clamp(first + nodes - 1, 1, count - 1)};
    } else {
        hold = {Hold::Kind::Node, count / 2, count / 2};
    }
    UpdateRestLengths();
}

void RopeVisual::MeasureBaselines() {
    if (hold.kind == Hold::Kind::None) {
        baseAC = Distance(A, C);
    } else {
        baseAB = Distance(A, HeldPosition(hold.first));
        baseBC = Distance(HeldPosition(hold.last), C);
    }
    UpdateRestLengths();
}

void RopeVisual::UpdateRestLengths() {
    const auto share = [this](int firstNode, int lastNode, float length, float slack) {
        if (firstNode == lastNode) return;
        // With 1 m from end to pouch, 14 segments and the default settings, each segment gets 1.03
        // / 14, about 0.074 m.
        const float total = slackScale * slack + length * (1 - preTension);
        std::fill(rest.begin() + firstNode, rest.begin() + lastNode, total / static_cast<float>(lastNode - firstNode));
    };
    if (hold.kind == Hold::Kind::None) {
        share(0, SegmentCount(), baseAC, kNoMidSlack);
    } else {
        share(0, hold.first, baseAB, kBranchSlack);
        share(hold.first, hold.last, std::max(midSpanLength, 0.0f), kBranchSlack);
        share(hold.last, SegmentCount(), baseBC, kBranchSlack);
    }
    uvsDirty = true;
}

void RopeVisual::SeedPositions() {
    const int count = SegmentCount();
    pos.clear();
    for (int node = 0; node <= count; ++node) {
        if (hold.kind == Hold::Kind::None) {
            pos.push_back(Lerp(A, C, Progress(node, 0, count)));
        } else if (node < hold.first) {
            pos.push_back(Lerp(A, HeldPosition(hold.first), Progress(node, 0, hold.first)));
        } else if (node > hold.last) {
            pos.push_back(Lerp(HeldPosition(hold.last), C, Progress(node, hold.last, count)));
        } else {
            pos.push_back(HeldPosition(node));
        }
    }
    prev = pos;
}

Vec3 RopeVisual::HeldPosition(int node) const {
    const Vec3 across = Distance(A, C) > kMinLength ? glm::normalize(C - A) : kRight;
    // With a 0.8 m pouch over nodes 14 to 18, node 14 lies 0.4 m towards A, node 16 on B and node
    // 18 0.4 m towards C.
    return B + across * midSpanLength * (Progress(node, hold.first, hold.last) - 0.5f);
}

bool RopeVisual::IsPinned(int node) const {
    return node == 0 || node == SegmentCount() || (node >= hold.first && node <= hold.last);
}

Vec3 RopeVisual::FadedGravity() const {
    const float pouch = hold.kind == Hold::Kind::Pouch ? midSpanLength : 0;
    const float length = hold.kind == Hold::Kind::None ? baseAC : baseAB + pouch + baseBC;
    const float stretch = (Distance(A, C) - length) / std::max(length, kMinLength);
    // Ends 2.25 m apart on a 2 m band make a stretch of 0.125, half the default range, which
    // leaves half the weight.
    return gravity * (1 - std::max(tensionFadesGravity, 0.0f) * Clamp01(stretch / std::max(tensionRange, 1e-4f)));
}

void RopeVisual::Integrate(float seconds) {
    const Vec3 fall = FadedGravity() * Square(seconds);
    for (size_t node = 0; node < pos.size(); ++node) {
        // The velocity is not stored: it is the step since the last update, so whatever the
        // relaxing moves also counts as speed.
        const Vec3 motion = pos[node] - std::exchange(prev[node], pos[node]);
        pos[node] += motion * (1 - damping) + fall;
    }
}

void RopeVisual::Pin() {
    for (int node = 0; node <= SegmentCount(); ++node) {
        // prev moves along too, so that the middle starts without speed when it is released.
        if (IsPinned(node)) prev[node] = pos[node] = node == 0 ? A : node == SegmentCount() ? C : HeldPosition(node);
    }
}

void RopeVisual::RelaxSegments() {
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        const float startShare = IsPinned(segment) ? 0 : 1;
        const float endShare = IsPinned(segment + 1) ? 0 : 1;
        const Vec3 span = pos[segment + 1] - pos[segment];
        const float length = Length(span);
        if (length < kMinLength || startShare + endShare == 0) continue;
        // A segment of 0.12 m with a rest length of 0.10 m moves two free ends by 0.01 m each, or
        // a single free end by the whole 0.02 m.
        const Vec3 correction = span * ((length - rest[segment]) / length / (startShare + endShare));
        pos[segment] += correction * startShare;
        pos[segment + 1] -= correction * endShare;
    }
}

}  // namespace vantrel
