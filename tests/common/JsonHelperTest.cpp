/*
 * Checks that described structs survive the trip to JSON text and back, including floats, partial
 * vectors and pointers that form a cycle.
 */
#include <memory>

#include <gtest/gtest.h>

#include "common/JsonHelper.h"

namespace vantrel {
namespace {

struct Waypoint {
    std::string name;
    Vec3 position;
    std::vector<float> waits;
    std::shared_ptr<Waypoint> next;
};
BOOST_DESCRIBE_STRUCT(Waypoint, (), (name, position, waits, next))

TEST(JsonHelperTest, WritesShortFloatsWithAPointAndReadsThemBackExactly) {
    const Waypoint original{"a \"1e5\"", {0.1f, 0, 1 / 3.0f}, {1e-5f, 1.5e-7f, 1e20f}};
    const std::string text = JsonHelper::Serialize(original);
    // 1e-5f must come out as 1.0e-05, while the 1e5 inside the quoted name stays as it is.
    EXPECT_EQ(text, R"({"name":"a \"1e5\"","position":{"x":0.1,"y":0.0,"z":0.33333334},)"
                    R"("waits":[1.0e-05,1.5e-07,1.0e+20],"next":null})");

    const auto copy = JsonHelper::Deserialize<Waypoint>(text);
    EXPECT_EQ(copy.position, original.position);
    EXPECT_EQ(copy.waits, original.waits);
}

TEST(JsonHelperTest, AVectorsMissingPartsAreZero) {
    EXPECT_EQ(JsonHelper::Deserialize<Vec3>(R"({"x": 1, "y": null, "w": 7})"), Vec3(1, 0, 0));
    EXPECT_EQ(JsonHelper::Deserialize<Vec3>("null"), kZero);
    EXPECT_THROW(JsonHelper::Deserialize<Vec3>("[1, 2, 3]"), JsonError);
}

TEST(JsonHelperTest, LeavesOutAMemberThatLeadsBack) {
    const auto first = std::make_shared<Waypoint>();
    first->next = std::make_shared<Waypoint>(Waypoint{.name = "second", .next = first});
    const Json json = JsonHelper::ToJson(*first);
    // The two waypoints own each other through shared_ptr and would never be freed unless the
    // cycle is cut; json was built before that, so it still shows how the cycle was written.
    first->next = nullptr;

    EXPECT_FALSE(json["next"].contains("next"));
    EXPECT_EQ(JsonHelper::FromJson<Waypoint>(json).next->name, "second");
}

}  // namespace
}  // namespace vantrel
