// One tuft of grass.

struct GrassData {
    float x, y, z;    // world space
    uint packedData;  // a byte each: the ground's normal, and dryness in 0..1
};

vec3 RootOf(GrassData tuft) { return vec3(tuft.x, tuft.y, tuft.z); }
