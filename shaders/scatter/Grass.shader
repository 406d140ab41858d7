// Wind-blown grass, one instance a tuft. The mesh's v runs from 0 at the root to 1 at the tips.
@shader "Dorvan/Grass"
@queue 2010
@vector _BladeSize 1 1 1 0
@keywords _STATIC_SHADOW_RECEIVER_SECONDARY

#include "include/Surface.glsl"
VARYING vec3 worldPosition;
VARYING vec3 albedo;
flat VARYING vec3 groundNormal;

@vertex
#include "include/Noise.glsl"

uniform vec3 _BladeSize;  // scales the mesh
uniform vec3 _CameraPos;  // the viewer's, also while the sun is looking
uniform vec3 _HealthyColor;
uniform vec3 _DryColor;
uniform vec4 _LightColor;  // the sheen on tips that a gust bends; alpha is its strength
uniform float _Ambient;    // the share of their light that the roots lose
uniform float _DrawDistance;
uniform float _FadeRange;
uniform vec2 _ScaleParams;  // smallest and largest
uniform sampler2D _NoiseTex;
uniform float _NoiseScale;
uniform float _WindSpeed;
uniform float _WindStrength;
uniform vec2 _WindDir;

const float kTurn = 6.2831853;

// 0..1: waves that roll downwind, broken up by the noise texture.
float Gust(vec3 root, float phase) {
    float drift = _Time * _WindSpeed;
    float wave = sin((dot(root.xz, _WindDir) * _NoiseScale * 2.0 - drift + phase * 0.15) * kTurn) * 0.5 + 0.5;
    return wave * textureLod(_NoiseTex, root.xz * _NoiseScale - _WindDir * drift * 0.25, 0.0).r;
}

void main() {
    vec3 root = uintBitsToFloat(inRecord0.xyz);  // the instance's GrassData
    vec4 site = unpackSnorm4x8(inRecord0.w);
    vec3 look = CellRandom(ivec2(floor(root.xz * 16.0))).xyz;  // heading, size, brightness

    // Far tufts shrink into the ground, so none appears at once.
    float growth = 1.0 - clamp((distance(root, _CameraPos) - _DrawDistance) / max(_FadeRange, 1e-3), 0.0, 1.0);
    vec3 offset = inPosition * _BladeSize * (mix(_ScaleParams.x, _ScaleParams.y, look.y) * growth);
    vec2 heading = vec2(cos(look.x * kTurn), sin(look.x * kTurn));
    offset.xz = mat2(heading.x, heading.y, -heading.y, heading.x) * offset.xz;

    float tip = inUv0.y;
    float gust = Gust(root, look.z);
    float lean = gust * _WindStrength * tip;
    offset.xz += _WindDir * (lean * offset.y);
    offset.y *= inversesqrt(1.0 + lean * lean);

    vec3 color = mix(_HealthyColor, _DryColor, site.w) * (0.94 + 0.12 * look.z) * inColor.rgb;
    albedo = color * (1.0 - _Ambient * (1.0 - tip)) + _LightColor.rgb * (_LightColor.a * tip * (1.0 + gust));
    groundNormal = site.xyz;
    worldPosition = root + offset;
    gl_Position = WorldToClip(worldPosition);
}

@pass Forward
@state cull off
@fragment
// Lit as the ground below it is, so that a field reads as one surface instead of flickering blade by blade.
void main() { outColor = OpaqueOutput(ShadeSurface(albedo, worldPosition, groundNormal)); }

@pass DynamicShadowDepth
@state cull off, colormask none, offset 1.5 2
@fragment
void main() {}
