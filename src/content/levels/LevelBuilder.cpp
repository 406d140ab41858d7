/*
 * Runs the landscape steps in a fixed order over one scene that they share; the ground step, for
 * one, reads the track, so the road goes first.
 */
#include "content/levels/LevelBuilder.h"

#include "game/run/Level.h"

namespace vantrel {

LevelScene BuildLandscape(const LevelDescription& description) {
    LevelScene scene{description, SceneObject::Create("Level")};
    scene.level = scene.root->AddComponent<Level>();
    LevelSteps::AddRoad(scene);
    LevelSteps::AddSigns(scene);
    LevelSteps::AddGarage(scene);
    if (description.ground) LevelSteps::AddGround(scene);
    LevelSteps::AddLighting(scene);
    LevelSteps::AddCamera(scene);
    return scene;
}

}  // namespace vantrel
