// One warm sun over a cool hemisphere of ambient light.

uniform vec3 _SunDirection;  // unit, towards the sun
uniform vec3 _SunColor;
uniform vec3 _AmbientSkyColor;
uniform vec3 _AmbientGroundColor;

vec3 Ambient(vec3 normal) { return mix(_AmbientGroundColor, _AmbientSkyColor, normal.y * 0.5 + 0.5); }

// The light that a matt surface gives back; `visibility` is the share of the sun that reaches it.
vec3 Diffuse(vec3 normal, float visibility) {
    // Eased, as a linear falloff looks once it is encoded for the display.
    float facing = max(dot(normal, _SunDirection), 0.0);
    return Ambient(normal) + _SunColor * (facing * (1.5 - 0.5 * facing) * visibility);
}

// The sun's highlight; `toEye` is a unit vector and `glossiness` runs from 0 (none) to 1.
vec3 Specular(vec3 normal, vec3 toEye, float glossiness, float visibility) {
    float alignment = max(dot(normal, normalize(toEye + _SunDirection)), 0.0);
    float sharpness = 16.0 + 160.0 * glossiness;
    float lobe = alignment / (sharpness - sharpness * alignment + alignment);  // Schlick's stand-in for pow()
    return _SunColor * (lobe * lobe * glossiness * visibility);
}
