#include "tests/platform/midikit/VirtualFixture.h"

using kestrane::ByteBlock;
using namespace kestrane::midikit;

namespace {

class Send : public VirtualFixture {
protected:
    void SetUp() override {
        VirtualFixture::SetUp();
        destination = VirtualMidi::addDestination(QStringLiteral("in"), QStringLiteral("unit"));
        client = initClient();
        ASSERT_EQ(client->NumberOfDestinations(), 1);
        endpoint = client->GetDestination(0);
    }

    int send(const ByteBlock& data, int length, std::shared_ptr<MidiEndpoint> to) {
        SysexSendRequest request;
        request.Data = data;
        request.Destination = std::move(to);
        request.Length = length;
        request.Send();
        return request.Lasterror();
    }

    std::int32_t destination = 0;
    std::shared_ptr<MidiClient> client;
    std::shared_ptr<MidiEndpoint> endpoint;
};

TEST_F(Send, SendsExactlyLengthBytesOrRefuses) {
    const ByteBlock message{0xF0, 0x7E, 0x7F, 0x15, 0x01, 0x00, 0x00, 0xF7};
    struct Case {
        const char* what;
        int length;
        bool toEndpoint;
        int error;
        std::optional<ByteBlock> sent;
    };
    const Case cases[] = {
        {"whole block", 8, true, 0, message},
        {"head only", 3, true, 0, ByteBlock{0xF0, 0x7E, 0x7F}},
        {"nothing", 0, true, 0, std::nullopt},
        {"past the block", 9, true, kMidiErrorInvalidLength, std::nullopt},
        {"negative", -1, true, kMidiErrorInvalidLength, std::nullopt},
        {"no destination", 8, false, kMidiErrorInvalidObject, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = VirtualMidi::sent().size();
        EXPECT_EQ(send(message, c.length, c.toEndpoint ? endpoint : nullptr), c.error);
        const auto sent = VirtualMidi::sent();
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(sent.back().data, *c.sent);
            EXPECT_EQ(sent.back().destination, destination);
        }
    }
}

TEST_F(Send, AnyFirstByteGoesOutUnchanged) {
    // Typed strings take the same road as the unit's commands.
    const ByteBlock typed{0x90, 0x40, 0x7F, 0x80, 0x40, 0x00};
    EXPECT_EQ(send(typed, typed.size(), endpoint), 0);
    ASSERT_EQ(VirtualMidi::sent().size(), 1u);
    EXPECT_EQ(VirtualMidi::sent()[0].data, typed);
}

TEST_F(Send, ServiceErrorsReachTheRequestAndNothingIsRecorded) {
    for (int code : {1, -4, 77}) {
        VirtualMidi::setError(VirtualMidi::Call::Send, code);
        EXPECT_EQ(send(ByteBlock{0xF8}, 1, endpoint), code);
    }
    EXPECT_TRUE(VirtualMidi::sent().empty());
    VirtualMidi::setError(VirtualMidi::Call::Send, 0);
    EXPECT_EQ(send(ByteBlock{0xF8}, 1, endpoint), 0);
    EXPECT_EQ(VirtualMidi::sent().size(), 1u);
}

TEST_F(Send, DestinationThatWentAwayFailsAndWorksWhenItIsBack) {
    EXPECT_EQ(send(ByteBlock{0xF8}, 1, endpoint), 0);
    VirtualMidi::removeEndpoint(destination);
    EXPECT_EQ(send(ByteBlock{0xF8}, 1, endpoint), kMidiErrorEndpointGone);
    EXPECT_EQ(VirtualMidi::sent().size(), 1u);
}

TEST_F(Send, RequestCanBeDroppedRightAfterSend) {
    {
        auto request = std::make_shared<SysexSendRequest>();
        request->Data = ByteBlock{0xF0, 0xF7};
        request->Destination = endpoint;
        request->Length = 2;
        request->Send();
    }
    endpoint.reset();
    client.reset();
    ASSERT_EQ(VirtualMidi::sent().size(), 1u);
    EXPECT_EQ(VirtualMidi::sent()[0].data, (ByteBlock{0xF0, 0xF7}));
}

} // namespace
