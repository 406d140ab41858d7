// The whole look of a lit surface in one call, so that everything in the world agrees on it.
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/Output.glsl"
#include "include/Shadows.glsl"

#ifdef FRAGMENT
// Sun, shadows, ambient light, highlight, emission and fog. `normal` is a unit vector in world space.
vec3 ShadeSurface(vec3 albedo, vec3 worldPosition, vec3 normal, float glossiness, vec3 emission) {
    float visibility = SunVisibility(worldPosition, normal);
    vec3 toEye = normalize(_CameraPosition - worldPosition);
    vec3 color = albedo * Diffuse(normal, visibility) + Specular(normal, toEye, glossiness, visibility) + emission;
    return ShadowDebugView(ApplyFog(color, worldPosition), worldPosition, visibility);
}

// The same for a matt surface, and cheaper.
vec3 ShadeSurface(vec3 albedo, vec3 worldPosition, vec3 normal, vec3 emission) {
    float visibility = SunVisibility(worldPosition, normal);
    vec3 color = albedo * Diffuse(normal, visibility) + emission;
    return ShadowDebugView(ApplyFog(color, worldPosition), worldPosition, visibility);
}

vec3 ShadeSurface(vec3 albedo, vec3 worldPosition, vec3 normal) {
    return ShadeSurface(albedo, worldPosition, normal, vec3(0.0));
}
#endif
