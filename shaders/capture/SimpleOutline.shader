// Line art from depth and normals.
@shader "Hidden/SimpleOutline"
@import "capture/OutlinePass.glsl"
