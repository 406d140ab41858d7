// The faceted ground. Each triangle has one normal and one colour: the baked top colour where it is level, the side
// colour where it is steep. The detail map's masks are painted over the level parts (see TerrainPalette.h).
@shader "Dorvan/Terrain"
@queue 2020
@texture _SDFTex black
@keywords _STATIC_SHADOW_RECEIVER_SECONDARY

@pass Forward
#include "include/Surface.glsl"
VARYING vec3 fromEye;  // small near the camera, where the derivatives of a world position would be all rounding
flat VARYING vec3 topColor;
flat VARYING vec3 sideColor;
flat VARYING vec2 spreadAndShade;

@vertex
#include "include/Noise.glsl"

void main() {
    vec3 position = ObjectToWorldPoint(inPosition);
    float speckle = CellRandom(ivec2(floor(inPosition.xz * 8.0))).x - 0.5;
    float shade = 1.0 + speckle * inColor.a;
    topColor = inColor.rgb * shade;
    sideColor = inCustom.rgb * (1.0 + speckle * inCustom.a);
    spreadAndShade = vec2(inUv1.x, shade);
    fromEye = position - _CameraPosition;
    gl_Position = WorldToClip(position);
}

@fragment
uniform sampler2D _SDFTex;
uniform vec2 _SDFCenterXZ;
uniform vec2 _SDFSizeXZ;
uniform vec4 _GlobalDetailColor[4];  // per channel; w is the opacity, negative for a soft edge

const float kSlopeBlend = 0.03;
const float kEdgeSharpness = 8.0;

vec3 PaintDetail(vec3 color, vec3 position) {
    vec4 masks = textureLod(_SDFTex, (position.xz - _SDFCenterXZ) / _SDFSizeXZ + 0.5, 0.0);
    vec4 opacity = vec4(_GlobalDetailColor[0].w, _GlobalDetailColor[1].w, _GlobalDetailColor[2].w,
                        _GlobalDetailColor[3].w);
    vec4 crisp = clamp((masks - 0.5) * kEdgeSharpness + 0.5, 0.0, 1.0);
    vec4 cover = crisp * max(opacity, 0.0) - masks * min(opacity, 0.0);
    for (int i = 0; i < 4; ++i) color = mix(color, _GlobalDetailColor[i].rgb * spreadAndShade.y, cover[i]);
    return color;
}

void main() {
    vec3 position = fromEye + _CameraPosition;
    vec3 normal = normalize(cross(dFdy(fromEye), dFdx(fromEye)));
    normal *= sign(normal.y);
    float steep = clamp((1.0 - normal.y - spreadAndShade.x) / kSlopeBlend, 0.0, 1.0);
    vec3 albedo = mix(PaintDetail(topColor, position), sideColor, steep);
    outColor = OpaqueOutput(ShadeSurface(albedo, position, normal));
}
