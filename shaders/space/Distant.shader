// Bodies in the sky: sunlit, with a rim of glowing air, and beyond the reach of fog and shadows.
@shader "Space/Distant"

@pass Forward
#include "include/Lighting.glsl"
#include "include/Output.glsl"
#include "include/Transforms.glsl"
flat VARYING vec3 color;

@vertex
uniform vec3 _Air1;  // the glow of the rim by day
uniform vec3 _Air2;  // and by night

void main() {
    vec3 position = ObjectToWorldPoint(inPosition);
    vec3 normal = ObjectToWorldNormal(inNormal);
    float rim = 1.0 - abs(dot(normal, normalize(position - _CameraPosition)));
    vec3 air = mix(_Air2, _Air1, dot(normal, _SunDirection) * 0.5 + 0.5);
    color = inColor.rgb * (Diffuse(normal, 1.0) + vec3(0.2, 0.24, 0.1)) + air * (rim * rim * 0.8);
    gl_Position = WorldToClip(position);
}

@fragment
void main() { outColor = OpaqueOutput(color); }
