// One tuft of grass.

struct GrassData {
    float x, y, z;    // world space
    uint packedData;  // a byte each, 0..1: heading, size, dryness, brightness
};

vec3 RootOf(GrassData tuft) { return vec3(tuft.x, tuft.y, tuft.z); }
