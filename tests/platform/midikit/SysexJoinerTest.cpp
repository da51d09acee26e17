#include <gtest/gtest.h>

#include "platform/midikit/MidiLoss.h"
#include "platform/midikit/detail/SysexJoiner.h"

using kestrane::midikit::DataLost;
using kestrane::midikit::detail::SysexJoiner;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Piece {
    Bytes bytes;
    bool lostBefore = false;
};

struct Case {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<Bytes> delivered;
    int dataLost;
    std::size_t maxSysex = 1u << 20;
};

class SysexJoining : public ::testing::TestWithParam<Case> {};

TEST_P(SysexJoining, DeliversWholeMessagesOnlyAndCountsWhatItDrops) {
    const Case& c = GetParam();
    kestrane::midikit::resetLostCounters();
    std::vector<Bytes> delivered;
    SysexJoiner joiner([&](const std::uint8_t* data,
                           std::size_t size) { delivered.emplace_back(data, data + size); },
                       c.maxSysex);
    for (const Piece& p : c.pieces)
        joiner.take(p.bytes.data(), p.bytes.size(), p.lostBefore);
    EXPECT_EQ(delivered, c.delivered);
    EXPECT_EQ(DataLost(), c.dataLost);
}

// A lostBefore flag means the ring has already counted the lost piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysexJoining,
    ::testing::Values(Case{"WholeMessage", {{{0xF0, 0x01, 0xF7}}}, {{0xF0, 0x01, 0xF7}}, 0},
                      Case{"SplitWithRealTimeBetween",
                           {{{0xF0, 0x01}}, {{0xF8}}, {{0x02, 0xF7}}},
                           {{0xF8}, {0xF0, 0x01, 0x02, 0xF7}},
                           0},
                      Case{"CutOffByAStatusMessage",
                           {{{0xF0, 0x01}}, {{0x90, 0x40, 0x7F}}},
                           {{0x90, 0x40, 0x7F}},
                           1},
                      Case{"RestWithoutItsStart", {{{0x02, 0xF7}}}, {}, 1},
                      Case{"MiddleLostTheRestIsDropped",
                           {{{0xF0, 0x01}}, {{0x02}, true}, {{0x03, 0xF7}}, {{0xF8}}},
                           {{0xF8}},
                           0},
                      Case{"StartLostItsPiecesAreDropped",
                           {{{0x02}, true}, {{0x03, 0xF7}}, {{0x90, 0x40, 0x7F}}},
                           {{0x90, 0x40, 0x7F}},
                           0},
                      Case{"NewMessageAfterALoss",
                           {{{0xF0, 0x01}}, {{0xF0, 0x05, 0xF7}, true}},
                           {{0xF0, 0x05, 0xF7}},
                           0},
                      Case{"AStrayPieceAfterTheBrokenOneEndsCountsAgain",
                           {{{0x02, 0xF7}, true}, {{0x03, 0xF7}}},
                           {},
                           1},
                      Case{"TooLongCountsOnce",
                           {{{0xF0, 0x01, 0x02}}, {{0x03, 0x04, 0x05}}, {{0x06, 0xF7}}, {{0xF8}}},
                           {{0xF8}},
                           1,
                           4}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
