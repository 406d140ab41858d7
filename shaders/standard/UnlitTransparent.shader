@shader "Standard/UnlitTransparent"
@queue transparent
@state blend alpha, zwrite off
#define TRANSPARENT
@import "standard/UnlitPass.glsl"
