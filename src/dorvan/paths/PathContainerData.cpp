/*
 * Keeps each Bezier path in a slot with its edit subscription and its cached samples. An edit
 * reaches `BezierPathEdited`, which drops the samples and then notifies listeners; the next
 * `GetVertexPath` samples again. While there are no paths the active index is 0, and otherwise it
 * names an existing slot. Welds refer to paths by index, so a removal must renumber them.
 */
#include "dorvan/paths/PathContainerData.h"

#include <algorithm>

namespace vantrel::Dorvan {
namespace {

BezierPath DefaultPath(Vec3 centre, bool is2D) {
    return BezierPath(centre, false, is2D ? PathSpace::xy : PathSpace::xyz);
}

// The lambda captures the point by value because it outlives this function's parameter.
auto Holding(PathContainerData::WeldedPoint point) {
    return [point](const PathContainerData::WeldGroup& group) { return std::ranges::count(group.points, point) > 0; };
}

}  // namespace

// Slots are rebuilt instead of copied, since each listener captures the `this` of its own record
// and each path has a single owner. Samples are left behind and made again on demand. Declaring
// this constructor also suppresses the implicit move, so moving a record copies it.
PathContainerData::PathContainerData(const PathContainerData& original)
    : PathDisplayOptions(original),
      bezierOrVertexPathModified(original.bezierOrVertexPathModified),
      bezierCreated(original.bezierCreated),
      vertexPathMaxAngleError(original.vertexPathMaxAngleError),
      vertexPathMinVertexSpacing(original.vertexPathMinVertexSpacing),
      singlePath(original.singlePath),
      activePathIndex(original.activePathIndex),
      weldGroups(original.weldGroups) {
    for (const Slot& slot : original.slots) slots.push_back(MakeSlot(*slot.bezier));
}

PathContainerData::Slot PathContainerData::MakeSlot(const BezierPath& path) {
    // The path lives on the heap, so pointers handed out stay good when the vector of slots grows.
    auto bezier = std::make_unique<BezierPath>(path);
    Subscription edits = bezier->OnModified.Listen([this] { BezierPathEdited(); });
    return {std::move(bezier), std::move(edits)};
}

void PathContainerData::Initialize(bool defaultIs2D) {
    EnsurePathsInitialized(defaultIs2D);
    InvalidateAllVertexPaths();
}

void PathContainerData::EnsurePathsInitialized(bool defaultIs2D) {
    // `singlePath` takes precedence over a default path, and both matter only while the record is
    // empty. No event is raised here.
    if (slots.empty()) slots.push_back(MakeSlot(singlePath.value_or(DefaultPath(kZero, defaultIs2D))));
}

void PathContainerData::SetActivePathIndex(int index) {
    // With three paths, 7 becomes 2 and -1 becomes 0; without any, the result is 0. Choosing the
    // index already in use raises nothing.
    index = ClampIndex(index);
    if (std::exchange(activePathIndex, index) != index) bezierOrVertexPathModified.Raise();
}

void PathContainerData::SetBezierPath(const BezierPath& path) {
    if (slots.empty()) slots.emplace_back();
    // The new slot is complete before the old path is destroyed, so `path` may be the active path
    // itself. Pointers to the old path end here.
    slots[activePathIndex] = MakeSlot(path);
    AnnounceNewPath();
}

BezierPath* PathContainerData::GetBezierPath(int index) const {
    return index >= 0 && index < PathCount() ? slots[index].bezier.get() : nullptr;
}

std::vector<BezierPath*> PathContainerData::BezierPaths() const {
    std::vector<BezierPath*> paths;
    for (const Slot& slot : slots) paths.push_back(slot.bezier.get());
    return paths;
}

BezierPath& PathContainerData::AddBezierPath(Vec3 centre, bool defaultIs2D) {
    BezierPath& added = *slots.emplace_back(MakeSlot(DefaultPath(centre, defaultIs2D))).bezier;
    activePathIndex = PathCount() - 1;
    AnnounceNewPath();
    return added;
}

void PathContainerData::ResetBezierPath(Vec3 centre, bool defaultIs2D) {
    SetBezierPath(DefaultPath(centre, defaultIs2D));
}

void PathContainerData::RemoveBezierPath(int index) {
    if (!GetBezierPath(index)) return;
    slots.erase(slots.begin() + index);
    HandlePathRemovedForWelds(index);
    // Removing the last of three paths while it is active moves the index from 2 to 1. Listeners
    // are told only after slots, welds and index agree again.
    activePathIndex = ClampIndex(activePathIndex);
    BezierPathEdited();
}

void PathContainerData::AnnounceNewPath() {
    bezierOrVertexPathModified.Raise();
    bezierCreated.Raise();
}

std::shared_ptr<const VertexPath> PathContainerData::GetVertexPath(const Handle<Transform>& transform, int pathIndex) {
    if (slots.empty()) return nullptr;
    Slot& slot = slots[ClampIndex(pathIndex)];
    if (!slot.sampled) {
        slot.sampled =
            std::make_shared<VertexPath>(*slot.bezier, transform, vertexPathMaxAngleError, vertexPathMinVertexSpacing);
    }
    return slot.sampled;
}

void PathContainerData::InvalidateVertexPath(int index) {
    if (GetBezierPath(index)) slots[index].sampled.reset();
}

void PathContainerData::InvalidateAllVertexPaths() {
    // This releases only the record's own share; a caller that still holds a sampled path keeps it
    // alive.
    for (Slot& slot : slots) slot.sampled.reset();
}

void PathContainerData::BezierPathEdited() {
    InvalidateAllVertexPaths();
    bezierOrVertexPathModified.Raise();
}

PathContainerData::WeldGroup* PathContainerData::GetWeldGroupFor(int pathIndex, int pointId) {
    // The pointer returned leads into `weldGroups`, so adding or removing groups can make it
    // stale.
    const auto found = std::ranges::find_if(weldGroups, Holding({pathIndex, pointId}));
    return found == weldGroups.end() ? nullptr : &*found;
}

void PathContainerData::RemoveWeldGroupsContaining(int pathIndex, int pointId) {
    std::erase_if(weldGroups, Holding({pathIndex, pointId}));
}

void PathContainerData::HandlePathRemovedForWelds(int removedPathIndex) {
    for (WeldGroup& group : weldGroups) {
        // Erasing must come before renumbering, or a point of the next path would take the removed
        // index and be erased too. Removing path 1 turns the path indices 0, 1, 3 into 0, 2.
        std::erase_if(group.points, [&](const WeldedPoint& point) { return point.pathIndex == removedPathIndex; });
        for (WeldedPoint& point : group.points) {
            if (point.pathIndex > removedPathIndex) --point.pathIndex;
        }
    }
    std::erase_if(weldGroups, [](const WeldGroup& group) { return group.points.size() < 2; });
}

}  // namespace vantrel::Dorvan
