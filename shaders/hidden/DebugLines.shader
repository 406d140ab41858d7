@shader "Hidden/DebugLines"

@pass
@state blend alpha, zwrite off, cull off
#include "include/Transforms.glsl"
VARYING vec4 tint;

@vertex
void main() {
    tint = inColor;
    gl_Position = WorldToClip(inPosition);
}

@fragment
void main() { outColor = tint; }
