#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "protocol/midisr_commands.h"
#include "protocol/midisr_state.h"
#include "tests/protocol/HexBytes.h"
#include "tests/support/FakeProtocolHost.h"

using kestrane::ByteBlock;
using kestrane::OutOfBounds;
using kestrane::test::FakeProtocolHost;

namespace {

std::vector<std::string> sentTexts(const FakeProtocolHost& host) {
    std::vector<std::string> texts;
    for (const auto& b : host.sent)
        texts.push_back(hexText(b));
    return texts;
}

} // namespace

TEST(Commands, EachBuilderSendsItsMessage) {
    using namespace midisr;
    const struct {
        const char* name;
        std::function<void()> build;
        std::vector<std::string> messages;
    } cases[] = {
        {"cmd7e 07", [] { cmd7e(0x07); }, {"F0 7E 7F 07 00 F7"}},
        {"rqconfig 16 10", [] { rqconfig(0x16, 0x10); }, {"F0 7E 7F 16 01 10 00 F7"}},
        {"rqconfig 15 08", [] { rqconfig(0x15, 0x08); }, {"F0 7E 7F 15 01 08 00 F7"}},
        {"cmd7e2data 05 06 03",
         [] { cmd7e2data(0x05, 0x06, 0x03); },
         {"F0 7E 7F 05 02 06 03 00 F7"}},
        {"cmd7e2data 0C 02 02",
         [] { cmd7e2data(0x0C, 0x02, 0x02); },
         {"F0 7E 7F 0C 02 02 02 00 F7"}},
        {"setconfig 05 0C 01",
         [] { setconfig(0x05, 0x0C, 0x01); },
         {"F0 7E 7F 05 02 0C 01 00 F7", "F0 7E 7F 07 00 F7"}},
        {"mb7esend 0F clock",
         [] { mb7esend(0x0F, hexBytes("14 30 85 18 03 26 82")); },
         {"F0 7E 7F 0F 07 14 30 05 18 03 26 02 11 F7"}},
        {"mb7esend empty", [] { mb7esend(0x21, ByteBlock()); }, {"F0 7E 7F 21 00 F7"}},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = true;
        midisr::state().update = false;
        c.build();
        EXPECT_EQ(sentTexts(host), c.messages) << c.name;
    }
}

TEST(Commands, SetconfigSendsNothingWhileTheUpdateFlagIsSet) {
    FakeProtocolHost host;
    EXPECT_TRUE(midisr::state().update) << "the flag starts set";
    midisr::setconfig(0x05, 0x0C, 0x01);
    EXPECT_TRUE(host.sent.empty());
    // the other builders are not held back by it
    midisr::cmd7e2data(0x05, 0x06, 0x03);
    midisr::rqconfig(0x15, 0x00);
    EXPECT_EQ(host.sent.size(), 2u);
}

TEST(Commands, BuildersUseTheDeviceId) {
    FakeProtocolHost host;
    midisr::state().midiidbyte = 0x01;
    midisr::state().update = false;
    midisr::cmd7e(0x07);
    midisr::rqconfig(0x1C, 0x08);
    midisr::setconfig(0x05, 0x00, 0x01);
    EXPECT_EQ(sentTexts(host),
              (std::vector<std::string>{"F0 7E 01 07 00 F7", "F0 7E 01 1C 01 08 00 F7",
                                        "F0 7E 01 05 02 00 01 00 F7", "F0 7E 01 07 00 F7"}));
}

TEST(Commands, ValuesWithBit7ArePackedSoTheMessageStaysSystemExclusive) {
    FakeProtocolHost host;
    midisr::state().update = false;
    // a selector without a chosen row passes 255
    midisr::setconfig(0x05, 0x0F, 0xFF);
    midisr::rqconfig(0x15, 0x80);
    EXPECT_EQ(sentTexts(host),
              (std::vector<std::string>{"F0 7E 7F 05 02 0F 7F 01 F7", "F0 7E 7F 07 00 F7",
                                        "F0 7E 7F 15 01 00 01 F7"}));
}

TEST(Commands, Mb7esendRefusesPayloadsTheCommandBlockCannotHold) {
    FakeProtocolHost host;
    midisr::mb7esend(0x2F, ByteBlock(29));
    ASSERT_EQ(host.sent.size(), 1u) << "29 bytes fill the 40-byte block exactly";
    EXPECT_EQ(host.sent[0].size(), 40);
    host.sent.clear();
    for (int size : {30, 35, 36, 300}) {
        EXPECT_THROW(midisr::mb7esend(0x0F, ByteBlock(size)), OutOfBounds) << size;
    }
    EXPECT_TRUE(host.sent.empty());
}
