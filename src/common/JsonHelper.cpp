#include "common/JsonHelper.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace vantrel {
namespace {

constexpr int kIndent = 2;
/// A value is copied recursively, so text nested without limit would overflow the stack.
constexpr int kMaxDepth = 64;

/// Gives every number like 1e-05 a decimal, 1.0e-05, so that each float in the text has a point.
std::string WithDecimalPoints(std::string text) {
    bool inString = false;
    bool pointSeen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString)
            i += c == '\\';
        else if (c == 'e' && !pointSeen && std::isdigit(text[i - 1]))
            text.insert(i, ".0");
        pointSeen = text[i] == '.' || (pointSeen && std::isdigit(static_cast<unsigned char>(text[i])));
    }
    return text;
}

}  // namespace

Json Vector3JsonConverter::Write(const Vec3& vector) {
    return {
        {"x", JsonHelper::ToJson(vector.x)}, {"y", JsonHelper::ToJson(vector.y)}, {"z", JsonHelper::ToJson(vector.z)}};
}

Vec3 Vector3JsonConverter::Read(const Json& json) {
    if (json.is_null()) return Vec3(0);
    if (!json.is_object()) throw JsonError("expected a vector");
    const auto member = [&](const char* name) {
        return json.contains(name) && !json[name].is_null() ? JsonHelper::FromJson<float>(json[name]) : 0.0f;
    };
    return {member("x"), member("y"), member("z")};
}

Json JsonHelper::Parse(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
            Expect(depth <= kMaxDepth, "less nesting");
            return true;
        });
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string JsonHelper::Print(const Json& json, Formatting formatting) {
    const int indent = formatting == Formatting::Indented ? kIndent : -1;
    return WithDecimalPoints(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
Json JsonHelper::WriteFloat(float value) {
    const std::string shortest = fmt::format("{}", value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

float JsonHelper::ReadFloat(const Json& json) {
    Expect(json.is_number(), "a number");
    const auto value = json.get<float>();
    Expect(std::isfinite(value), "a number within range");
    return value;
}

void JsonHelper::Expect(bool holds, std::string_view what) {
    if (!holds) throw JsonError(fmt::format("expected {}", what));
}

}  // namespace vantrel
