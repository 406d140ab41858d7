/// The light and the air of a scene.
#pragma once

#include <optional>

#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// A directional light that shines along its transform's forward axis. It casts no shadows by itself.
class Light : public EngineComponent {
public:
    Color color{1, 0.94f, 0.8f};
    float intensity = 0.55f;  ///< with the default ambient light, a surface that faces the sun shows its own colour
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
    Handle<Light> sun;
    Color ambientSky{0.56f, 0.61f, 0.74f};     ///< on surfaces that face up
    Color ambientGround{0.44f, 0.43f, 0.48f};  ///< on surfaces that face down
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
