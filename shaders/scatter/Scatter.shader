@shader "Dorvan/InstancedIndirect_VertFrag"
@import "scatter/ScatterPass.glsl"
