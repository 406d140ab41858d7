#include "common/EnvironmentUtils.h"

#include "common/TextExtensions.h"
#include "engine/platform/Network.h"
#include "engine/scene/Application.h"

namespace vantrel::Utils {
namespace {

constexpr std::string_view kSceneExtension = ".scene";

}  // namespace

std::string ScenePathToSceneName(std::string_view scenePath) {
    const std::string fileName = Extensions::GetPathFileName(scenePath);
    return fileName.substr(0, fileName.find(kSceneExtension));
}

bool IsConnectedToTheInternet() {
    return Network::IsReachable();
}

bool IsInDevelopmentBuild() {
    return Application::IsDevelopmentBuild();
}

}  // namespace vantrel::Utils
