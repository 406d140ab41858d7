#pragma once

namespace vantrel {

/// The first scene: the application manager, the boot loader and the loading screen.
void BuildBootScene();

}  // namespace vantrel
