/*
 * Checks copying an object's described members through dictionaries keyed by name, and finding a
 * listener on an event. A snapshot of one object is written to another, first through setters and
 * then straight into fields, and names the target lacks are skipped. Binding flags narrow which
 * fields take part.
 */
#include "common/ObjectDataExtensions.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Extensions;
using testing::ElementsAre;
using testing::Key;

class Fixture : public Component {
public:
    Handle<SceneObject> socket;

    void Toggle() {}
    // Not in the description below, yet the listener test must still find it by its member
    // pointer.
    void Dim() {}

    BOOST_DESCRIBE_CLASS(Fixture, (), (socket, Toggle), (), ())
};

class Lamp : public Fixture {
public:
    static inline int made = 0;
    const int volts = 12;

    float brightness() const { return level; }
    void SetBrightness(float value) {
        level = value;
        ++changes;
    }
    int Changes() const { return changes; }
    void SetChangesTwice(int half) { changes = 2 * half; }

private:
    float level = 0;
    int changes = 0;

    // Only brightness has both a getter and a matching setter, so it alone appears as a property
    // in a snapshot. Changes can only be read and ChangesTwice only written.
    BOOST_DESCRIBE_CLASS(Lamp, (Fixture), (made, volts, brightness, SetBrightness, Changes, SetChangesTwice), (),
                         (level, changes))
};

const ExposedType<Lamp> exposeLamp;

void Ring() {}

using ObjectDataExtensionsTest = EngineTest;

TEST_F(ObjectDataExtensionsTest, ASnapshotCopiesTheActualTypesMembers) {
    const Handle<Lamp> original = Spawn<Lamp>("Original");
    original->socket = SceneObject::Create("Socket");
    for (const float brightness : {1.0f, 2.0f, 3.0f}) original->SetBrightness(brightness);
    const ObjectData data = GetObjectData<Component>(*original);
    EXPECT_THAT(data.propertiesDictionary, ElementsAre(Key("brightness")));
    EXPECT_THAT(data.fieldInfosDictionary, ElementsAre(Key("socket"), Key("volts"), Key("level"), Key("changes")));

    const Handle<Lamp> copy = Spawn<Lamp>("Copy");
    SetObjectData<Component>(*copy, data);
    EXPECT_EQ(copy->socket, original->socket);
    EXPECT_EQ(copy->brightness(), 3);
    // The setter leaves changes at 1, then the field write makes it 3. The other way round it
    // would end at 4.
    EXPECT_EQ(copy->Changes(), 3) << "the fields are written after the setter has run";

    const Handle<Fixture> simpler = Spawn<Fixture>("Simpler");
    SetObjectData(*simpler, data);
    EXPECT_EQ(simpler->socket, original->socket);
}

TEST_F(ObjectDataExtensionsTest, ASelectionLimitsWhatIsReadAndWritten) {
    using enum BindingFlags;
    Lamp& lamp = *Spawn<Lamp>("Lamp");
    EXPECT_THAT(GetFieldInfosDictionary(lamp, Instance | NonPublic), ElementsAre(Key("level"), Key("changes")));
    EXPECT_THAT(GetFieldInfosDictionary(lamp, Static | Public), ElementsAre(Key("made")));

    SetFieldInfosDictionary(lamp, {{"level", 5.0f}}, Instance | Public);
    // Setting ChangesTwice to 4 stores 8. Changes has no setter and level is a field, so both
    // entries are ignored.
    SetPropertiesDictionary(lamp, {{"ChangesTwice", 4}, {"Changes", 1}, {"level", 5.0f}});
    EXPECT_EQ(lamp.brightness(), 0);
    EXPECT_EQ(lamp.Changes(), 8);
    // An int is not converted for the float field; the value's type has to match.
    EXPECT_THROW(SetFieldInfosDictionary(lamp, {{"level", 5}}), std::invalid_argument);
}

TEST_F(ObjectDataExtensionsTest, AListenerIsKnownByTargetAndFunction) {
    Fixture* listener = Spawn<Fixture>("Listener").Get();
    Event<> click;
    click.Add(listener, [] {});
    const Subscription anonymous = click.Listen([] {});
    EXPECT_FALSE(IsListeningToAction(click, nullptr));
    // A null function pointer must not match the lambda added for the same target.
    EXPECT_FALSE(IsListeningToAction(click, listener, decltype(&Fixture::Dim){}));

    click.Bind(listener, &Fixture::Toggle);
    click.Add(listener, &Fixture::Dim);
    click.Add(Ring);
    EXPECT_TRUE(IsListeningToAction(click, listener, &Fixture::Toggle));
    EXPECT_TRUE(IsListeningToAction(click, listener, &Fixture::Dim));
    EXPECT_TRUE(IsListeningToAction(click, Ring));
    EXPECT_FALSE(IsListeningToAction(click, Spawn<Fixture>("Other").Get(), &Fixture::Dim));
    click.Remove(listener, &Fixture::Dim);
    EXPECT_FALSE(IsListeningToAction(click, listener, &Fixture::Dim));
}

}  // namespace
}  // namespace vantrel
