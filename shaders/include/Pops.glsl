// The bulges of PopShaderEffectManager. The live ones come first; the others have no radius.

const int kMaxPopCount = 8;
uniform vec4 _PopData[kMaxPopCount];          // centre in world space, radius
uniform vec4 _PopStrengthData[kMaxPopCount];  // x: about how far the geometry moves at most, m

// Moves a world point away from each pop's centre: not at all at the centre and the rim, most half-way between.
vec3 ApplyPops(vec3 point) {
    vec3 moved = point;
    for (int i = 0; i < kMaxPopCount && _PopData[i].w > 0.0; ++i) {
        vec3 offset = (point - _PopData[i].xyz) / _PopData[i].w;
        float falloff = max(1.0 - dot(offset, offset), 0.0);
        moved += offset * (3.5 * falloff * falloff * _PopStrengthData[i].x);
    }
    return moved;
}
