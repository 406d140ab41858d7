#include "common/EnvironmentUtils.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <type_traits>

#include <langinfo.h>
#include <locale.h>

#include "common/TextExtensions.h"
#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/scene/Application.h"

namespace vantrel::Utils {
namespace {

constexpr std::string_view kSceneExtension = ".scene";

/// In the order in which the C library looks for the locale of its numbers.
std::string NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

/// Reads the locale's data on its own, without making it the process's.
std::string DecimalSeparatorOf(const std::string& localeName) {
    using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;
    const Locale locale(newlocale(LC_NUMERIC_MASK, localeName.c_str(), nullptr), &freelocale);
    if (!locale) {
        Log::Info("The locale '{}' is not installed; numbers are shown with a decimal point.", localeName);
        return ".";
    }
    const char* separator = nl_langinfo_l(RADIXCHAR, locale.get());
    return separator && *separator ? separator : ".";
}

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

const std::string& UsersDecimalSeparator() {
    struct Known {
        std::string localeName;
        std::string separator;
    };
    // The locale's data is read again only when the environment names another.
    thread_local std::optional<Known> known;
    std::string localeName = NumericLocaleName();
    if (!known || known->localeName != localeName) {
        std::string separator = DecimalSeparatorOf(localeName);
        known = Known{std::move(localeName), std::move(separator)};
    }
    return known->separator;
}

}  // namespace vantrel::Utils
