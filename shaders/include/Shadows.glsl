// Receives the sun's shadows: one slot of baked tiles, and the small map of moving casters.
#include "include/Transforms.glsl"

#ifdef _STATIC_SHADOW_RECEIVER_SECONDARY
#define _StaticShadowMap _StaticShadowMap2
#define _StaticShadowMatrix _StaticShadowMatrix2
#define _StaticShadowBias _StaticShadowBias2
#define _StaticShadowStrength _StaticShadowStrength2
#define _StaticShadowDebugMode _StaticShadowDebugMode2
#define _StaticShadowFadeEnd _StaticShadowFadeEnd2
#define _StaticShadowFadeInvRange _StaticShadowFadeInvRange2
#define _ShadowFadeLightDir _ShadowFadeLightDir2
#endif

#ifdef FRAGMENT
uniform sampler2DShadow _StaticShadowMap;
uniform mat4 _StaticShadowMatrix;
uniform float _StaticShadowBias;
uniform float _StaticShadowStrength;
uniform float _StaticShadowDebugMode;
uniform float _StaticShadowFadeEnd;
uniform float _StaticShadowFadeInvRange;

uniform sampler2DShadow _DynamicShadowMap;
uniform mat4 _DynamicShadowMatrix;
uniform float _DynamicShadowBias;
uniform float _DynamicShadowStrength;
uniform float _DynamicShadowFadeEnd;
uniform float _DynamicShadowFadeInvRange;

uniform vec3 _ShadowFadeLightDir;

// Receivers are looked up this far off their surface, which keeps slopes free of acne under a small bias, m.
const float kShadowNormalOffset = 0.12;

// Texture coordinates and depth in an orthographic map.
vec3 ShadowCoordinates(mat4 worldToClip, vec3 point) { return (worldToClip * vec4(point, 1.0)).xyz * 0.5 + 0.5; }

// Falls to 0 over the outermost twentieth of a map, so that its border does not show as a line.
float InsideShadowMap(vec3 coordinates) {
    vec3 offCenter = abs(coordinates - 0.5);
    return clamp(10.0 - 20.0 * max(offCenter.x, max(offCenter.y, offCenter.z)), 0.0, 1.0);
}

// How much a map hides the point, 0..1, filtered by the hardware's bilinear comparison.
float Occlusion(sampler2DShadow map, vec3 coordinates, float bias) {
    return (1.0 - textureLod(map, vec3(coordinates.xy, coordinates.z - bias), 0.0)) * InsideShadowMap(coordinates);
}

// Distance from the camera as the sun sees it.
float ShadowFadeDistance(vec3 worldPosition) {
    vec3 fromEye = worldPosition - _CameraPosition;
    return length(fromEye - _ShadowFadeLightDir * dot(fromEye, _ShadowFadeLightDir));
}

float ShadowFade(float range, float end, float inverseRamp) { return clamp((end - range) * inverseRamp, 0.0, 1.0); }

// The share of the sun that reaches a surface, 0..1. The engine leaves out the maps that cannot shadow what is drawn.
float SunVisibility(vec3 worldPosition, vec3 normal) {
    vec3 point = worldPosition + normal * kShadowNormalOffset;
    float range = ShadowFadeDistance(worldPosition);
    float baked = 0.0;
    float moving = 0.0;
#ifndef NO_BAKED_SHADOWS
    baked = Occlusion(_StaticShadowMap, ShadowCoordinates(_StaticShadowMatrix, point), _StaticShadowBias) *
            ShadowFade(range, _StaticShadowFadeEnd, _StaticShadowFadeInvRange) * _StaticShadowStrength;
#endif
#ifndef NO_MOVING_SHADOWS
    moving = Occlusion(_DynamicShadowMap, ShadowCoordinates(_DynamicShadowMatrix, point), _DynamicShadowBias) *
             ShadowFade(range, _DynamicShadowFadeEnd, _DynamicShadowFadeInvRange) * _DynamicShadowStrength;
#endif
    return 1.0 - max(baked, moving);
}

// The static slot's debug views: 1 shows the sun's visibility, 2 the tile's coordinates, 3 the fade.
vec3 ShadowDebugView(vec3 color, vec3 worldPosition, float visibility) {
#ifdef DEBUG_VIEWS
    vec3 coordinates = ShadowCoordinates(_StaticShadowMatrix, worldPosition);
    float fade = ShadowFade(ShadowFadeDistance(worldPosition), _StaticShadowFadeEnd, _StaticShadowFadeInvRange);
    vec3 view = _StaticShadowDebugMode == 2.0 ? coordinates : vec3(_StaticShadowDebugMode == 1.0 ? visibility : fade);
    if (_StaticShadowDebugMode != 0.0) return view;
#endif
    return color;
}
#endif
