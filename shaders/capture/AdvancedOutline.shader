// Line art from depth, normals and colour.
@shader "Hidden/AdvancedOutline"
@float _ColorSens 1
#define COLOR_EDGES
@import "capture/OutlinePass.glsl"
