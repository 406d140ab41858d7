// Draws stamps, seen from above, into the height map. The depth test decides between overlapping stamps, because
// phones cannot blend into float targets: the highest surface wins in pass 0 and the lowest in pass 1.
@shader "Dorvan/HeightmapDepth"
#include "include/Transforms.glsl"
VARYING float worldHeight;

@vertex
void main() {
    vec3 position = ObjectToWorldPoint(inPosition);
    worldHeight = position.y;
    // What rises above the box is flattened at its top; clipping it would leave a pit.
    gl_Position = vec4(WorldToClip(position).xy, 0.0, 1.0);
}

@fragment
uniform float _CaptureMinY;
uniform float _CaptureRange;

void main() {
    float height = clamp((worldHeight - _CaptureMinY) / max(_CaptureRange, 1e-6), 0.0, 1.0);
    gl_FragDepth = 1.0 - height;
    outColor = vec4(height, 0.0, 0.0, 1.0);
}

@pass Add
@state cull off, ztest less

@pass Subtract
@state cull off, ztest greater
