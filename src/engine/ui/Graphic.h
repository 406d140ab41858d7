/// The base of everything that a canvas draws, and of the effects that rework its mesh.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

namespace vantrel {

class Material;
class UIPainter;

/// Fields may be changed at any time: the mesh is rebuilt when it is next needed, and only if it is out of date.
class Graphic : public EngineComponent {
public:
    Color color = kWhite;       ///< multiplies the vertex colours
    Handle<Material> material;  ///< replaces the standard one; gets the element's texture as "_MainTex"
    bool raycastTarget = true;  ///< the rectangle catches touches, however transparent it is

    Handle<RectTransform> GetRectTransform() const;

    /// The up-to-date mesh, with the effects on the object applied.
    const UIMesh& Geometry();
    /// Forces a rebuild, for when an input of a mesh effect has changed.
    void SetVerticesDirty() { verticesDirty = true; }

    /// Hands the element's triangles to the canvas.
    virtual void Paint(UIPainter& painter) = 0;

protected:
    /// Whether anything that shapes the mesh, other than the rectangle, differs from the last BuildMesh.
    virtual bool ShapeChanged() const = 0;
    virtual void BuildMesh(const Rect& area, UIMesh& target) = 0;

    UIMesh mesh;

private:
    Rect builtArea;
    bool verticesDirty = true;
};

/// While enabled, edits the mesh of the graphic on its object after each rebuild, in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    /// Has the graphic rebuilt, and so this effect run again.
    void SetVerticesDirty();

    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace vantrel
