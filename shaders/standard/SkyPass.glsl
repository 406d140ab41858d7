// Starts the pass of a sky shader: a triangle that covers the far plane. The importer writes the fragment stage.
@float _Rotation 0

@pass Forward
@state zwrite off, cull off
#include "include/Fog.glsl"
#include "include/Lighting.glsl"
#include "include/Output.glsl"
VARYING vec3 viewRay;

@vertex
uniform float _Rotation;  // about the vertical axis, degrees

// The ray is turned with the sky here, at the corners: a turn is linear, so it interpolates the same.
void main() {
    vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2) * 2.0 - 1.0;
    vec3 ray = vec3(corner.x / _Projection[0][0], corner.y / _Projection[1][1], 1.0) * mat3(_View);
    float sine = sin(radians(_Rotation));
    float cosine = cos(radians(_Rotation));
    viewRay = vec3(cosine * ray.x - sine * ray.z, ray.y, sine * ray.x + cosine * ray.z);
    gl_Position = vec4(corner, 1.0, 1.0);
}

@fragment
// The unit direction of this pixel on the turned sky.
vec3 SkyDirection() { return normalize(viewRay); }
