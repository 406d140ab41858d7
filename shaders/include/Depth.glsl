// Reads the depth textures that a camera makes on request.

#ifdef FRAGMENT
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _CameraDepthNormalsTexture;
uniform mat4 _CameraInverseProjection;
uniform vec2 _CameraClipPlanes;  // near, far

// The view-space position of what is drawn at a screen position (0..1); z is its distance along the view.
vec3 SceneViewPosition(vec2 screenUv) {
    float depth = textureLod(_CameraDepthTexture, screenUv, 0.0).r;
    vec4 position = _CameraInverseProjection * vec4(vec3(screenUv, depth) * 2.0 - 1.0, 1.0);
    return position.xyz / position.w;
}

// 0 at the camera, 1 at its far plane.
float SceneLinearDepth(vec2 screenUv) { return SceneViewPosition(screenUv).z / _CameraClipPlanes.y; }

vec3 SceneViewNormal(vec2 screenUv) { return textureLod(_CameraDepthNormalsTexture, screenUv, 0.0).xyz * 2.0 - 1.0; }
#endif
