/*
 * Turns calls to the analytics and attribution services into single lines of text. Each line goes
 * through Record, which logs it first and then raises it to the listeners of OnEventRecorded.
 */
#include "game/services/LocalRecorders.h"

#include <array>

namespace vantrel {
namespace {

void Record(const std::string& line) {
    Log::Info("[Analytics] {}", line);
    OnEventRecorded().Raise(line);
}

}  // namespace

// The event is built on first use, so it exists even for a caller that runs during static
// initialisation.
Event<std::string_view>& OnEventRecorded() {
    static Event<std::string_view> event;
    return event;
}

void ProgressionRecorder::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
    // The names must keep the order of ProgressionStatus, whose value is the index; a value beyond
    // them throws.
    constexpr std::array kStatusNames = {"start", "complete", "fail"};
    Record(fmt::format("progression {} {}", kStatusNames.at(static_cast<size_t>(status)), progression));
}

void ProgressionRecorder::SetCustomDimension(int dimension, std::string_view value) {
    Record(fmt::format("dimension {:02} {}", dimension, value));
}

void ProgressionRecorder::SubscribeToImpressions(AdvertService& adverts) {
    impressions = adverts.OnRevenuePaid.Listen([](const std::string& /*unitId*/, const AdImpression& impression) {
        Record(fmt::format("impression {} {} USD", impression.networkName, impression.revenue));
    });
}

void EventRecorder::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    // Events are dropped until collection has been enabled.
    if (!collecting) return;
    std::string line(name);
    for (const Parameter& parameter : parameters) {
        if (parameter.name == "ad_unit_name") continue;
        // The value is a string or a number, and both are written the same way, so a parameter
        // "level" of 3 adds " level=3".
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    Record(line);
}

void AttributionRecorder::Start(const std::string& /*token*/, AttributionEnvironment environment) {
    Record(
        fmt::format("attribution start {}", environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"));
}

void AttributionRecorder::TrackAdRevenue(const AdRevenue& record) {
    Record(fmt::format("attribution ad_revenue {} {} {}", record.network, record.revenue, record.currency));
}

}  // namespace vantrel
