// Vertex inputs, the camera, and the ways between object, world and clip space.

uniform mat4 _View;
uniform mat4 _Projection;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _ScreenSize;  // of the render target: width, height, 1 / width, 1 / height
uniform float _Time;       // game time, s

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec4 inColor;  // white when the mesh has no colours
layout(location = 4) in vec2 inUv0;
layout(location = 5) in vec2 inUv1;
layout(location = 6) in vec2 inUv2;
layout(location = 7) in vec2 inUv3;
layout(location = 8) in vec4 inCustom;

// A draw's instances read either matrices or records of up to 16 words, from the same locations. Drawn at matrices,
// an instance's record is its matrix.
#ifdef INSTANCING
layout(location = 9) in mat4 inObjectToWorld;
mat4 ObjectToWorld() { return inObjectToWorld; }
mat3 NormalToWorld() { return transpose(inverse(mat3(inObjectToWorld))); }
#define inRecord0 floatBitsToUint(inObjectToWorld[0])
#define inRecord1 floatBitsToUint(inObjectToWorld[1])
#define inRecord2 floatBitsToUint(inObjectToWorld[2])
#define inRecord3 floatBitsToUint(inObjectToWorld[3])
#else
layout(location = 9) in uvec4 inRecord0;
layout(location = 10) in uvec4 inRecord1;
layout(location = 11) in uvec4 inRecord2;
layout(location = 12) in uvec4 inRecord3;
uniform mat4 _ObjectToWorld;
uniform mat4 _NormalToWorld;
mat4 ObjectToWorld() { return _ObjectToWorld; }
mat3 NormalToWorld() { return mat3(_NormalToWorld); }
#endif

vec3 ObjectToWorldPoint(vec3 point) { return (ObjectToWorld() * vec4(point, 1.0)).xyz; }
vec3 ObjectToWorldNormal(vec3 normal) { return normalize(NormalToWorld() * normal); }
vec4 WorldToClip(vec3 point) { return _ViewProjection * vec4(point, 1.0); }
vec4 ObjectToClip(vec3 point) { return WorldToClip(ObjectToWorldPoint(point)); }
#endif
