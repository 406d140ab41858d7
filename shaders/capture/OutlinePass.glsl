// Black lines on white. With COLOR_EDGES, also where the camera's image changes colour.
@float _Thickness 1
@float _DepthSens 10
@float _NormSens 1

@pass
@state ztest always, zwrite off, cull off
#include "include/Depth.glsl"
#include "include/Fullscreen.glsl"

@fragment
uniform float _Thickness;
uniform float _DepthSens;
uniform float _NormSens;
uniform float _ColorSens;

// Across a plane, however steeply it is seen, the inverse of the depth changes evenly. A silhouette breaks that.
float DepthEdge(vec2 reach) {
    float depth = SceneLinearDepth(uv);
    return abs(depth / SceneLinearDepth(uv + reach) + depth / SceneLinearDepth(uv - reach) - 2.0);
}

float NormalEdge(vec2 reach) { return distance(SceneViewNormal(uv), SceneViewNormal(uv + reach)); }

float ColorEdge(vec2 reach) { return distance(texture(_MainTex, uv - reach).rgb, texture(_MainTex, uv + reach).rgb); }

float Ink(vec2 reach) {
    // At the picture's border a neighbour is missing, and the outermost normals are not to be trusted.
    if (any(greaterThan(abs(uv - 0.5) + reach, 0.5 - _MainTex_TexelSize.xy))) return 0.0;
    float ink = smoothstep(0.2, 0.5, _DepthSens * DepthEdge(reach));
    ink = max(ink, smoothstep(0.2, 0.6, _NormSens * NormalEdge(reach)));
#ifdef COLOR_EDGES
    ink = max(ink, 0.8 * smoothstep(0.06, 0.25, _ColorSens * ColorEdge(reach)));
#endif
    return ink;
}

void main() {
    vec2 reach = _Thickness * _MainTex_TexelSize.xy;
    outColor = vec4(vec3(1.0 - max(Ink(vec2(reach.x, 0.0)), Ink(vec2(0.0, reach.y)))), 1.0);
}
