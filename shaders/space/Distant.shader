// Bodies in the sky: sunlit, with a rim of glowing air, and beyond the reach of fog and shadows.
@shader "Space/Distant"
@color _RimColor 0.45 0.35 0.8 1

@pass Forward
#include "include/Lighting.glsl"
#include "include/Output.glsl"
#include "include/Transforms.glsl"
flat VARYING vec3 color;

@vertex
uniform vec3 _RimColor;

void main() {
    vec3 position = ObjectToWorldPoint(inPosition);
    vec3 normal = ObjectToWorldNormal(inNormal);
    float rim = 1.0 - abs(dot(normal, normalize(position - _CameraPosition)));
    color = inColor.rgb * Diffuse(normal, 1.0) + _RimColor * (rim * rim * rim * 0.6);
    gl_Position = WorldToClip(position);
}

@fragment
void main() { outColor = OpaqueOutput(color); }
