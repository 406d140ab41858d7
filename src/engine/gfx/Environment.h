/// The light and the air of a scene.
#pragma once

#include <optional>

#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// A directional light that shines along its transform's forward axis. It casts no shadows by itself.
class Light : public EngineComponent {
public:
    /// With the default ambient light, these make a surface in the sun show about its own colour.
    static constexpr Color kDefaultColor{1, 0.88f, 0.62f};
    static constexpr float kDefaultIntensity = 0.5f;

    Color color = kDefaultColor;
    float intensity = kDefaultIntensity;
};

/// The sky's gradient and the distance fog that melts into it.
struct Atmosphere {
    float fogStart = 1e6f;  ///< m
    float fogEnd = 2e6f;    ///< m
    Color skyTop{0.24f, 0.55f, 0.95f};
    Color skyHorizon{0.76f, 0.9f, 1};
    Color skyBottom{0.7f, 0.84f, 0.92f};

    /// Writes the fog and sky globals, which hold until somebody writes them again.
    void Publish() const;
};

/// A scene's sun, ambient light and sky. The one that was enabled last is in force; without any, a default sun and
/// ambient light shine.
class Environment : public EngineComponent {
public:
    static constexpr Color kDefaultAmbientSky{0.56f, 0.61f, 0.74f};
    static constexpr Color kDefaultAmbientGround{0.46f, 0.45f, 0.52f};

    Handle<Light> sun;
    Color ambientSky = kDefaultAmbientSky;        ///< on surfaces that face up
    Color ambientGround = kDefaultAmbientGround;  ///< on surfaces that face down
    Handle<Material> skybox;
    /// Published before each camera renders. Leave it empty where another component publishes the fog.
    std::optional<Atmosphere> atmosphere;

    static Handle<Environment> Current();
    /// The current environment's sun, or none.
    static Handle<Light> Sun();
    /// Writes the current lighting to the globals. Cameras do this.
    static void Publish();

private:
    void OnEnable() override;
};

}  // namespace vantrel
