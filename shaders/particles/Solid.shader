// Faceted lumps of smoke, dust and fire. They are opaque and vanish by shrinking, so they need no sorting; a particle's
// alpha says instead how much it is lit (1) rather than glowing (0).
@shader "Particles/Solid"

@pass Forward
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/Output.glsl"
VARYING vec4 tint;
VARYING vec3 worldPosition;

@vertex
void main() {
    tint = inColor;
    worldPosition = ObjectToWorldPoint(inPosition);
    gl_Position = WorldToClip(worldPosition);
}

@fragment
void main() {
    vec3 facet = normalize(cross(dFdy(worldPosition), dFdx(worldPosition)));
    vec3 soft = mix(Diffuse(facet, 1.0), vec3(1.05), 0.55);  // light scatters through a puff
    vec3 glowing = vec3(1.2 + 0.2 * facet.y);
    outColor = OpaqueOutput(ApplyFog(tint.rgb * mix(glowing, soft, tint.a), worldPosition));
}
