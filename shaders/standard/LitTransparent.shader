@shader "Standard/LitTransparent"
@queue transparent
@state blend alpha, zwrite off
#define TRANSPARENT
@import "standard/LitPass.glsl"
