#include "engine/core/Log.h"

#include <cstdio>

namespace vantrel::Log {
namespace {

Severity printThreshold = Severity::Info;

std::string_view Prefix(Severity severity) {
    switch (severity) {
        case Severity::Warning: return "warning: ";
        case Severity::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

Event<Severity, std::string_view>& OnMessage() {
    static Event<Severity, std::string_view> event;
    return event;
}

void SetPrintThreshold(Severity severity) {
    printThreshold = severity;
}

void Write(Severity severity, std::string_view message) {
    // Unlike fmt::print, fputs does not throw when the stream is closed or its disk is full.
    if (severity >= printThreshold) std::fputs(fmt::format("{}{}\n", Prefix(severity), message).c_str(), stderr);
    OnMessage().Raise(severity, message);
}

void Exception(const Object& source, const std::exception& error) {
    Error("[{}] {}", TypeName(typeid(source)), error.what());
}

}  // namespace vantrel::Log
