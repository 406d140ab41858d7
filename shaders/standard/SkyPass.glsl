// Starts the pass of a sky shader: a triangle that covers the far plane. The importer writes the fragment stage.
@float _Rotation 0

@pass Forward
@state zwrite off, cull off
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/Output.glsl"
VARYING vec3 viewRay;

@vertex
void main() {
    vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2) * 2.0 - 1.0;
    viewRay = vec3(corner.x / _Projection[0][0], corner.y / _Projection[1][1], 1.0) * mat3(_View);
    gl_Position = vec4(corner, 1.0, 1.0);
}

@fragment
uniform float _Rotation;  // about the vertical axis, degrees

// The unit direction of this pixel on the turned sky.
vec3 SkyDirection() {
    float sine = sin(radians(_Rotation));
    float cosine = cos(radians(_Rotation));
    return normalize(vec3(cosine * viewRay.x - sine * viewRay.z, viewRay.y, sine * viewRay.x + cosine * viewRay.z));
}
