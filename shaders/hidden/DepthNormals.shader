// Derives view-space normals from the camera's depth texture.
@shader "Hidden/DepthNormals"

@pass
@state ztest always, zwrite off, cull off
#include "include/Depth.glsl"
#include "include/Fullscreen.glsl"

@fragment
// Of the two neighbours along an axis, the one nearer in depth lies on the same surface.
vec3 SurfaceStep(vec3 center, vec2 texel) {
    vec3 ahead = SceneViewPosition(uv + texel) - center;
    vec3 behind = center - SceneViewPosition(uv - texel);
    return abs(ahead.z) < abs(behind.z) ? ahead : behind;
}

void main() {
    vec3 center = SceneViewPosition(uv);
    vec3 right = SurfaceStep(center, vec2(_MainTex_TexelSize.x, 0.0));
    vec3 up = SurfaceStep(center, vec2(0.0, _MainTex_TexelSize.y));
    outColor = vec4(normalize(cross(up, right)) * 0.5 + 0.5, center.z / _CameraClipPlanes.y);
}
