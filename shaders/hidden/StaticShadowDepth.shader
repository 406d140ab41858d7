// Writes depth only, for the static and the dynamic shadow maps. The first pass draws a caster's faces towards the sun
// alone: those of a closed mesh hide all that its other faces would, and the others need not be set up. Casters that
// cast two-sided, such as cloth or a single sheet, take the second.
@shader "Hidden/StaticShadowDepth"
#include "include/Transforms.glsl"

@vertex
void main() { gl_Position = ObjectToClip(inPosition); }

@pass
@state cull back, colormask none, offset 1.5 2
@fragment
void main() {}

@pass TwoSided
@state cull off, colormask none, offset 1.5 2
@fragment
void main() {}
