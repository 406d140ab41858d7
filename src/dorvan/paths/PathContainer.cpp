/*
 * Creates the container's record on first use and passes the record's change notices on as
 * `pathUpdated`.
 */
#include "dorvan/paths/PathContainer.h"

namespace vantrel::Dorvan {

BezierPath& PathContainer::AddNewBezierPath(Vec3 centre, bool in2DMode) {
    // A fresh record first receives its own initial path, so the first call here leaves two paths,
    // with the added one active.
    if (!editorData) InitializeEditorData(in2DMode);
    return editorData->AddBezierPath(centre, in2DMode);
}

void PathContainer::RemoveBezierPath(int index) {
    EditorData().RemoveBezierPath(index);
    TriggerPathUpdate();
}

PathContainerData& PathContainer::EditorData() {
    if (!editorData) InitializeEditorData(false);
    return *editorData;
}

void PathContainer::InitializeEditorData(bool in2DMode) {
    if (!editorData) editorData.emplace().bezierOrVertexPathModified.Bind(this, &PathContainer::TriggerPathUpdate);
    editorData->Initialize(in2DMode);
}

}  // namespace vantrel::Dorvan
