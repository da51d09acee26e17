/*
 * Checks how a client sees the virtual service: counting and fetching endpoints, reading their
 * properties, finding objects by ID and passing on error codes. Tests prepare ports or scripted
 * errors through VirtualMidi and then create a client. NumberOfSources and NumberOfDestinations
 * determine what GetSource and GetDestination can return, so a count comes before a fetch. Errors
 * are read from the object whose method was called, and a later successful call sets them back to
 * 0.
 */
#include "tests/platform/midikit/VirtualFixture.h"

using kestrane::ByteBlock;
using namespace kestrane::midikit;

namespace {

using Listing = VirtualFixture;

// Keeps two cases apart: a null pointer means the property is missing, while "" means it is
// present but empty.
std::optional<QString> opt(const char* s) {
    return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

TEST_F(Listing, EndpointsKeepTheirOrderAndPropertiesMissingOnesStayMissing) {
    struct Row {
        const char* name;
        const char* model;
    };
    // Covers both properties present, each one missing, and both present but empty.
    const Row rows[] = {{"port 1", "unit"}, {nullptr, "unit"}, {"lonely", nullptr}, {"", ""}};
    for (const Row& r : rows) {
        VirtualMidi::addSource(opt(r.name), opt(r.model));
        VirtualMidi::addDestination(opt(r.model), opt(r.name)); // swapped: lists are separate
    }
    auto client = initClient();
    ASSERT_NE(client->Handle(), 0);
    ASSERT_EQ(client->NumberOfSources(), 4);
    ASSERT_EQ(client->NumberOfDestinations(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto source = client->GetSource(i);
        auto destination = client->GetDestination(i);
        ASSERT_TRUE(source && destination);
        EXPECT_TRUE(source->isSource());
        EXPECT_TRUE(destination->isDestination());
        EXPECT_EQ(source->StringProperty(kMIDIPropertyName), opt(rows[i].name));
        EXPECT_EQ(source->StringProperty(kMIDIPropertyModel), opt(rows[i].model));
        EXPECT_EQ(destination->StringProperty(kMIDIPropertyName), opt(rows[i].model));
        EXPECT_EQ(destination->StringProperty(kMIDIPropertyModel), opt(rows[i].name));
        // No connection data was given when the endpoint was added, so there is no value at all,
        // not an empty one.
        EXPECT_FALSE(source->BinaryProperty(kMIDIPropertyConnectionUniqueID));
        EXPECT_EQ(source->Lasterror(), 0);
    }
}

TEST_F(Listing, IndexOutsideTheListGivesNoEndpointAndAnError) {
    VirtualMidi::addSource(QStringLiteral("a"), QStringLiteral("m"));
    auto client = initClient();
    ASSERT_EQ(client->NumberOfSources(), 1);
    // With one source only index 0 is valid; 1 is the first past the end.
    for (int index : {-1, 1, 100}) {
        EXPECT_EQ(client->GetSource(index), nullptr) << index;
        EXPECT_EQ(client->Lasterror(), kMidiErrorInvalidIndex);
    }
    // No destinations were counted, so none can be fetched.
    EXPECT_EQ(client->GetDestination(0), nullptr);
    // A successful fetch must also clear the error left by the failed ones.
    ASSERT_NE(client->GetSource(0), nullptr);
    EXPECT_EQ(client->Lasterror(), 0);
}

TEST_F(Listing, CountsFollowTheServiceAtEachCall) {
    const auto first = VirtualMidi::addSource(QStringLiteral("a"), QStringLiteral("m"));
    auto client = initClient();
    EXPECT_EQ(client->NumberOfSources(), 1);
    VirtualMidi::addSource(QStringLiteral("b"), QStringLiteral("m"));
    EXPECT_EQ(client->NumberOfSources(), 2);
    // Removing the first source moves the second down, so after a new count index 0 is "b".
    VirtualMidi::removeEndpoint(first);
    ASSERT_EQ(client->NumberOfSources(), 1);
    EXPECT_EQ(client->GetSource(0)->StringProperty(kMIDIPropertyName), QStringLiteral("b"));
}

TEST_F(Listing, ConnectionPropertyHoldsBigEndianIDs) {
    const ByteBlock ids = VirtualMidi::connectionIDs({0, 0x01020304, -2});
    // Each ID takes four bytes, highest first: 0x01020304 becomes 1, 2, 3, 4, and -2 in two's
    // complement becomes FF FF FF FE.
    EXPECT_EQ(ids, (ByteBlock{0, 0, 0, 0, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFE}));
    VirtualMidi::addDestination(QStringLiteral("d"), QStringLiteral("m"), ids);
    VirtualMidi::addSource(QStringLiteral("s"), QStringLiteral("m"), ByteBlock());
    auto client = initClient();
    client->NumberOfDestinations();
    client->NumberOfSources();
    EXPECT_EQ(client->GetDestination(0)->BinaryProperty(kMIDIPropertyConnectionUniqueID), ids);
    // An empty property is there, but holds nothing.
    EXPECT_EQ(client->GetSource(0)->BinaryProperty(kMIDIPropertyConnectionUniqueID), ByteBlock());
}

TEST_F(Listing, FindsDevicesAndEndpointsByUniqueID) {
    VirtualMidi::addDevice(7, QStringLiteral("R7GPX"));
    VirtualMidi::addDevice(8, std::nullopt);
    const auto source = VirtualMidi::addSource(QStringLiteral("out"), QStringLiteral("unit"));
    auto client = initClient();

    struct Case {
        std::int32_t id;
        bool found;
        std::optional<QString> name;
        int error;
    };
    // IDs 7 and 8 were chosen above, while the source's ID was assigned by the virtual service.
    // Device 8 has no name: it is found without error and only its name is missing. IDs 9 and 0
    // match nothing.
    const Case cases[] = {
        {7, true, QStringLiteral("R7GPX"), 0},        {8, true, std::nullopt, 0},
        {source, true, QStringLiteral("out"), 0},     {9, false, std::nullopt, kMidiErrorNotFound},
        {0, false, std::nullopt, kMidiErrorNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::shared_ptr<MidiObject> object = client->FindObjectByUniqueID(c.id);
        EXPECT_EQ(client->Lasterror(), c.error);
        ASSERT_EQ(object != nullptr, c.found);
        if (object) {
            EXPECT_EQ(object->StringProperty(kMIDIPropertyName), c.name);
        }
    }
    // The lookup returns the general MidiObject type, but for a source the object behind it must
    // be a real endpoint.
    EXPECT_NE(std::dynamic_pointer_cast<MidiEndpoint>(client->FindObjectByUniqueID(source)),
              nullptr);
}

TEST_F(Listing, InjectedErrorsLandInTheCallersLasterrorAndClearAgain) {
    VirtualMidi::addSource(QStringLiteral("s"), QStringLiteral("m"));
    struct Case {
        VirtualMidi::Call call;
        int code;
    };
    // Each round makes one service call fail and runs the same sequence with a new client, so the
    // expected values below depend on which call was chosen.
    for (const Case& c : {Case{VirtualMidi::Call::CreateOutputPort, -10},
                          Case{VirtualMidi::Call::CreateInputPort, 1},
                          Case{VirtualMidi::Call::ConnectSource, -3}}) {
        SCOPED_TRACE(static_cast<int>(c.call));
        VirtualMidi::setError(c.call, c.code);
        auto client = initClient();
        auto out = std::make_shared<MidiPort>();
        auto in = std::make_shared<MidiPort>();
        client->CreateOutputPort(QStringLiteral("outport"), out);
        // Saved at once, because the next call on the client overwrites Lasterror.
        const int afterOutput = client->Lasterror();
        client->CreateInputPort(QStringLiteral("inport"), in);
        const int afterInput = client->Lasterror();
        client->NumberOfSources();
        in->ConnectSource(client->GetSource(0));
        const int afterConnect = in->Lasterror();

        EXPECT_EQ(afterOutput, c.call == VirtualMidi::Call::CreateOutputPort ? c.code : 0);
        // The port has a handle exactly when its creation succeeded.
        EXPECT_EQ(out->Handle() != 0, c.call != VirtualMidi::Call::CreateOutputPort);
        if (c.call == VirtualMidi::Call::CreateInputPort) {
            EXPECT_EQ(afterInput, c.code);
            // A port that was not created cannot be connected.
            EXPECT_EQ(afterConnect, kMidiErrorInvalidObject);
        } else {
            EXPECT_EQ(afterInput, 0);
            EXPECT_EQ(afterConnect, c.call == VirtualMidi::Call::ConnectSource ? c.code : 0);
        }
        // A code of 0 lifts the scripted error, which would otherwise still apply in the next
        // round. Creating the port again then shows that the client's error is cleared.
        VirtualMidi::setError(c.call, 0);
        client->CreateInputPort(QStringLiteral("inport"), in);
        EXPECT_EQ(client->Lasterror(), 0);
    }
}

// After a failed Init the client has no handle, and calls that need one fail without reaching the
// service: counts are 0 although a source exists, and lookups return null.
TEST_F(Listing, FailedInitLeavesHandleZeroAndEveryLaterCallFails) {
    VirtualMidi::addSource(QStringLiteral("s"), QStringLiteral("m"));
    VirtualMidi::setError(VirtualMidi::Call::Init, -50);
    auto client = initClient();
    EXPECT_EQ(client->Handle(), 0);
    EXPECT_EQ(client->Lasterror(), -50);
    auto port = std::make_shared<MidiPort>();
    client->CreateOutputPort(QStringLiteral("outport"), port);
    // The error is no longer the -50 from Init, but the code for using an object that was never
    // created.
    EXPECT_EQ(client->Lasterror(), kMidiErrorInvalidObject);
    EXPECT_EQ(port->Handle(), 0);
    EXPECT_EQ(client->NumberOfSources(), 0);
    EXPECT_EQ(client->FindObjectByUniqueID(1), nullptr);
    // A null port is refused by a working client too.
    VirtualMidi::setError(VirtualMidi::Call::Init, 0);
    // The same object can be initialised again after a failure, so the null port below is refused
    // for its own sake.
    client->Init(QStringLiteral("CoreMIDI"));
    EXPECT_NE(client->Handle(), 0);
    client->CreateInputPort(QStringLiteral("inport"), nullptr);
    EXPECT_EQ(client->Lasterror(), kMidiErrorInvalidObject);
}

} // namespace
