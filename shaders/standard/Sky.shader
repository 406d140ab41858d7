@shader "Standard/Sky"
@float _SunSize 0.035
@float _SunGlow 0.3
@import "standard/SkyPass.glsl"

uniform float _SunSize;  // angular radius, rad
uniform float _SunGlow;

void main() {
    vec3 direction = SkyDirection();
    float offSun = distance(direction, _SunDirection);
    float disc = clamp((_SunSize - offSun) * 250.0, 0.0, 1.0);
    // The halo stays clear of the horizon, where the sky has to match the fog.
    float halo = _SunGlow / (1.0 + 30.0 * offSun * offSun) * clamp(direction.y * 5.0, 0.0, 1.0);
    outColor = OpaqueOutput(SkyGradient(direction.y) + _SunColor * (halo + disc * 3.0));
}
