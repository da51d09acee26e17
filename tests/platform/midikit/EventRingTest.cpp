/*
 * Checks the byte ring that stores MIDI messages between put and take. Each event taken carries
 * its bytes and a flag telling whether something was lost before it. The loss counters are shared
 * by all rings, so each test resets them before it compares their values.
 */
#include <gtest/gtest.h>

#include "platform/midikit/MidiLoss.h"
#include "platform/midikit/detail/EventRing.h"

using kestrane::midikit::DataLost;
using kestrane::midikit::EventsLost;
using kestrane::midikit::detail::EventRing;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Taken {
    Bytes bytes;
    bool lostBefore;
    friend bool operator==(const Taken&, const Taken&) = default;
};

// Empties the ring: it takes until take() reports nothing left, copying each event because e is
// reused.
std::vector<Taken> takeAll(EventRing& ring) {
    std::vector<Taken> out;
    EventRing::Event e;
    while (ring.take(e))
        out.push_back({e.bytes, e.lostBefore});
    return out;
}

void put(EventRing& ring, const Bytes& b) {
    ring.put(b.data(), b.size());
}

TEST(EventRing, EventsComeOutWholeAndInOrder) {
    kestrane::midikit::resetLostCounters();
    EventRing ring(1024);
    ASSERT_TRUE(ring.valid());
    EXPECT_TRUE(takeAll(ring).empty());
    put(ring, {0xF0, 0x7E, 0x7F, 0x2F, 0xF7});
    put(ring, {0xF1, 0x23});
    // An empty message leaves no event and counts as no loss, so only two events are expected.
    put(ring, {});
    const std::vector<Taken> expected = {{{0xF0, 0x7E, 0x7F, 0x2F, 0xF7}, false},
                                         {{0xF1, 0x23}, false}};
    EXPECT_EQ(takeAll(ring), expected);
    // Written and read many times round the ring.
    for (int i = 0; i < 1000; ++i) {
        put(ring, {0x90, static_cast<std::uint8_t>(i & 0x7F), 0x7F});
        ASSERT_EQ(takeAll(ring),
                  (std::vector<Taken>{{{0x90, static_cast<std::uint8_t>(i & 0x7F), 0x7F}, false}}));
    }
    EXPECT_EQ(DataLost(), 0);
    EXPECT_EQ(EventsLost(), 0);
}

TEST(EventRing, WhatDoesNotFitIsCountedAndMarksTheNextEvent) {
    kestrane::midikit::resetLostCounters();
    // Holds 63 bytes: nine channel messages with their headers.
    EventRing ring(64);
    ASSERT_TRUE(ring.valid());
    const Bytes note = {0x90, 0x40, 0x7F};
    // Each note takes 7 bytes, 3 of message and 4 of header, so nine of them fill the 63 bytes
    // exactly and the next put must fail.
    const auto fill = [&] {
        for (int i = 0; i < 9; ++i)
            put(ring, note);
    };
    fill();
    put(ring, {0xF0, 0x01, 0xF7});
    put(ring, note);
    EXPECT_EQ(DataLost(), 1);
    EXPECT_EQ(EventsLost(), 1);
    EXPECT_EQ(takeAll(ring), std::vector<Taken>(9, {note, false}));
    // Only the first event after the loss carries the mark; the second is clean again.
    put(ring, {0xF1, 0x10});
    put(ring, {0xF1, 0x20});
    EXPECT_EQ(takeAll(ring), (std::vector<Taken>{{{0xF1, 0x10}, true}, {{0xF1, 0x20}, false}}));

    // A lost real-time message breaks no other message.
    fill();
    put(ring, {0xF8});
    EXPECT_EQ(EventsLost(), 2);
    // The result is ignored; this only makes room for the next event.
    takeAll(ring);
    put(ring, {0xF1, 0x30});
    EXPECT_EQ(takeAll(ring), (std::vector<Taken>{{{0xF1, 0x30}, false}}));

    // Larger than the whole ring: dropped, and the ring goes on.
    put(ring, Bytes(100, 0x11));
    // Unlike the lost F8, this loss marks the event that follows.
    EXPECT_EQ(DataLost(), 2);
    put(ring, note);
    EXPECT_EQ(takeAll(ring), (std::vector<Taken>{{note, true}}));
}

} // namespace
