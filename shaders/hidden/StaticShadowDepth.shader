// Writes depth only, for the static and the dynamic shadow maps.
@shader "Hidden/StaticShadowDepth"

@pass
@state cull off, colormask none, offset 1.5 2
#include "include/Transforms.glsl"

@vertex
void main() { gl_Position = ObjectToClip(inPosition); }

@fragment
void main() {}
