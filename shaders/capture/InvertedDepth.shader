// White at the camera, black at its far plane and in the sky.
@shader "Hidden/InvertedDepth"

@pass
@state ztest always, zwrite off, cull off
#include "include/Depth.glsl"
#include "include/Fullscreen.glsl"

@fragment
// The root spends more of the 256 greys on what is near, and fills most of the picture.
void main() { outColor = vec4(vec3(1.0 - sqrt(SceneLinearDepth(uv))), 1.0); }
