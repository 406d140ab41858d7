/*
 * Builds the basic particle systems that the effects tune further. Each public function goes
 * through AddLumps, AddLights or AddEmitter, which make a child object with a system and a
 * renderer, and then sets defaults that the caller may overwrite through the returned reference.
 * Meshes, materials and whole templates are shared under string keys, so a key must hold
 * everything that sets one variant apart from another.
 */
#include "content/effects/Emitters.h"

#include "content/models/ModelBuilder.h"
#include "engine/animation/ParticleRenderer.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Mesh.h"

namespace vantrel::Effects {
namespace {

using Mode = ParticleRenderer::Mode;

/// The camera flies through whatever the car leaves behind, and must still see the road.
constexpr float kMaxApparentPuff = 0.16f;
// Tighter than the puffs' limit; chips and streaks use it.
constexpr float kMaxApparentSpeck = 0.035f;

/// A ball whose faces share their corners: it is copied for every particle, and its shader finds the facets itself.
Handle<Mesh> Lump(int subdivisions) {
    // The key holds the subdivisions, so chips (0) and puffs (1) each get a mesh of their own.
    return Resources::Shared<Mesh>(fmt::format("Effects/Lump {}", subdivisions), [=] {
        ModelBuilder ball;
        ball.Sphere(0.5f, subdivisions);
        const MeshData faces = ball.ToMeshData();

        // Gathers the corners anew, merging those at the same place. Only positions and triangles
        // are filled in. The search is linear for each corner, which suits only small balls like
        // these.
        MeshData lump;
        for (const uint32_t index : faces.AllTriangles()) {
            const Vec3 corner = faces.positions[index];
            const auto known = std::ranges::find_if(lump.positions, [&](Vec3 p) { return Approximately(p, corner); });
            // The index is taken before the corner is added: with 5 positions known, a new corner
            // gets index 5 and then lands in slot 5. Adding first could also invalidate `known`.
            lump.Triangles().push_back(static_cast<uint32_t>(known - lump.positions.begin()));
            if (known == lump.positions.end()) lump.positions.push_back(corner);
        }
        return Create<Mesh>(std::move(lump), "Lump");
    });
}

/// `shape` names the figure's property that turns the disc into another, or none.
Handle<Material> FigureMaterial(std::string_view shape, float whiteCore) {
    // Shape and core are both in the key, so each pairing has its own material. With an empty
    // shape no property is set and the figure stays a disc.
    return Resources::Shared<Material>(fmt::format("Effects/Figure{} {}", shape, whiteCore), [=] {
        Handle<Material> material = Create<Material>("Particles/Figure");
        if (!shape.empty()) material->SetFloat(shape, 1);
        material->SetFloat("_WhiteCore", whiteCore);
        return material;
    });
}

// Refers to the two components without owning them; they belong to the object that AddEmitter
// creates.
struct Emitter {
    ParticleSystem& system;
    ParticleRenderer& renderer;
};

Emitter AddEmitter(const Handle<SceneObject>& parent, std::string name, Mode mode, const Handle<Material>& material) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name), parent);
    const Emitter emitter{*object->AddComponent<ParticleSystem>(), *object->AddComponent<ParticleRenderer>()};
    // Particles stay behind when the parent moves on. An effect that must travel with its parent
    // sets the space to Local afterwards.
    emitter.system.space = ParticleSystem::Space::World;
    emitter.renderer.mode = mode;
    emitter.renderer.SetSharedMaterial(material);
    return emitter;
}

ParticleSystem& AddLumps(const Handle<SceneObject>& parent, std::string name, int subdivisions, float maxApparentSize) {
    const auto material =
        Resources::Shared<Material>("Effects/Solid", [] { return Create<Material>("Particles/Solid"); });
    const Emitter lumps = AddEmitter(parent, std::move(name), Mode::Solid, material);
    lumps.renderer.mesh = Lump(subdivisions);
    lumps.renderer.maxApparentSize = maxApparentSize;
    // All particles share one mesh, so a random turn keeps them from looking alike.
    lumps.system.startRotation = {0, 360};
    return lumps.system;
}

ParticleSystem& AddLights(const Handle<SceneObject>& parent, std::string name, const Handle<Material>& material) {
    const Emitter lights = AddEmitter(parent, std::move(name), Mode::Billboard, material);
    lights.renderer.depthBias = 0.9f;
    return lights.system;
}

// Full size at 0.55 of the life and nothing at its end: a spark that lives 0.5 s starts to shrink
// after 0.275 s.
Curve ShrinkAtTheEnd() {
    return Curve::Smooth({{0.55f, 1}, {1, 0}});
}

// `from` is a fraction of the life. Only the alpha changes, reaching 0 as the particle ends, so
// that it does not vanish abruptly.
Gradient FadeOut(float from) {
    return {{{from, kWhite}, {1, kWhite.WithAlpha(0)}}};
}

}  // namespace

ParticleSystem& AddPuffs(const Handle<SceneObject>& parent, std::string name) {
    ParticleSystem& puffs = AddLumps(parent, std::move(name), 1, kMaxApparentPuff);
    puffs.maxParticles = 80;
    puffs.startSpin = {-90, 90};
    puffs.drag = 4;
    // Starts at 0.3 of the size, is full at a quarter of the life and gone at its end; a puff of
    // 0.4 s is full after 0.1 s.
    puffs.sizeOverLife = {{{0, 0.3f, 0, 6}, {0.25f, 1}, {1, 0, -2}}};
    return puffs;
}

ParticleSystem& AddChips(const Handle<SceneObject>& parent, std::string name) {
    ParticleSystem& chips = AddLumps(parent, std::move(name), 0, kMaxApparentSpeck);
    chips.maxParticles = 160;
    chips.startSpin = {-500, 500};
    chips.gravity = 1.5f * kGravity;
    chips.sizeOverLife = ShrinkAtTheEnd();
    return chips;
}

ParticleSystem& AddStreaks(const Handle<SceneObject>& parent, std::string name, float stretchTime) {
    // A plain disc, which the Stretched mode draws out into a line.
    const Emitter streaks = AddEmitter(parent, std::move(name), Mode::Stretched, FigureMaterial("", 0.7f));
    streaks.renderer.stretchTime = stretchTime;
    streaks.renderer.maxApparentSize = kMaxApparentSpeck;
    streaks.system.sizeOverLife = ShrinkAtTheEnd();
    return streaks.system;
}

ParticleSystem& AddStars(const Handle<SceneObject>& parent, std::string name) {
    ParticleSystem& stars = AddLights(parent, std::move(name), FigureMaterial("_Star", 0.9f));
    stars.startRotation = {-20, 20};
    stars.startSpin = {-120, 120};
    // The dip to 0.65 and the return to 0.9 make the twinkle.
    stars.sizeOverLife = Curve::Smooth({{0, 0.2f}, {0.12f, 1}, {0.4f, 0.65f}, {0.6f, 0.9f}, {1, 0}});
    return stars;
}

ParticleSystem& AddGlows(const Handle<SceneObject>& parent, std::string name) {
    ParticleSystem& glows = AddLights(parent, std::move(name), FigureMaterial("_Glow", 1));
    glows.colorOverLife = FadeOut(0.15f);
    return glows;
}

ParticleSystem& AddRings(const Handle<SceneObject>& parent, std::string name) {
    ParticleSystem& rings = AddLights(parent, std::move(name), FigureMaterial("_Ring", 0));
    // The start size is the final width: a ring of 6.5 starts at 0.65, and opens fastest at first.
    rings.sizeOverLife = {{{0, 0.1f, 0, 2.5f}, {1, 1}}};
    rings.colorOverLife = FadeOut(0.25f);
    return rings;
}

// Replaces the bursts and the start values but leaves the curves over life, so a glow still fades
// and a ring still widens.
void ShowOne(ParticleSystem& system, float size, float seconds, const Color& color) {
    system.bursts = {{0, 1}};
    system.startSize = size;
    system.startLifetime = seconds;
    system.startColor = color;
}

// `compose` runs only when the template is first built, and later calls return that same object.
// The name is the key, so two effects must not share one. A plain function pointer means that a
// lambda passed here cannot capture anything.
Handle<SceneObject> SharedEffect(const std::string& name, void (*compose)(const Handle<SceneObject>& root)) {
    return Resources::Shared<SceneObject>("Effects/" + name, [&] {
        Handle<SceneObject> root = SceneObject::CreateTemplate(name);
        compose(root);
        return root;
    });
}

}  // namespace vantrel::Effects
