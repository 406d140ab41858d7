// For solid objects that fade in and out. Unlike LitTransparent it writes depth, so that they hide their own far side.
@shader "Standard/LitFade"
@queue 2600
@state blend alpha
#define TRANSPARENT
#define FADE
@import "standard/LitPass.glsl"
