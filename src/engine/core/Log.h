/// The engine's log. Lines go to standard error and to `Log::OnMessage`. Main thread only.
#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace vantrel::Log {

enum class Severity { Info, Warning, Error };

/// Raised for every line, printed or not.
Event<Severity, std::string_view>& OnMessage();

/// Lines below this severity are not printed.
void SetPrintThreshold(Severity severity);

void Write(Severity severity, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an error that names the type of the object whose code threw.
void Exception(const Object& source, const std::exception& error);

/// Runs code of `source` and logs what it throws, so that one faulty component does not end the game.
template <class Action>
void Guarded(const Object& source, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Exception(source, error);
    }
}

}  // namespace vantrel::Log
