#include <chrono>
#include <future>
#include <memory>

#include <gtest/gtest.h>

#include "platform/midikit/MidiLoss.h"
#include "platform/midikit/detail/Inbox.h"

using kestrane::midikit::DataLost;
using kestrane::midikit::EventsLost;
using kestrane::midikit::detail::Inbox;

namespace {

TEST(Inbox, WakesOnceUntilDrainedAndDropsWhatDoesNotFitCountingIt) {
    kestrane::midikit::resetLostCounters();
    int wakes = 0;
    Inbox inbox([&] { ++wakes; }, 3, 100);
    const std::uint8_t clock[] = {0xF8};
    const std::uint8_t sysex[] = {0xF0, 0x01, 0xF7};
    inbox.push(0, clock, 1);
    inbox.push(0, clock, 1);
    EXPECT_EQ(wakes, 1);
    inbox.push(1, sysex, 3);
    inbox.push(0, clock, 1); // a fourth message: over the count limit
    inbox.push(1, sysex, 3);
    EXPECT_EQ(EventsLost(), 1);
    EXPECT_EQ(DataLost(), 1);

    auto taken = inbox.takeAll();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[2].feed, 1);
    EXPECT_EQ(taken[2].bytes, std::vector<std::uint8_t>(sysex, sysex + 3));
    EXPECT_TRUE(inbox.takeAll().empty());

    inbox.push(0, clock, 1);
    EXPECT_EQ(wakes, 2);
    inbox.detach();
    inbox.takeAll();
    inbox.push(0, clock, 1);
    EXPECT_EQ(wakes, 2);
}

// The consumer's thread, woken, takes the messages while the producer is still
// posting the wake-up; it must find them there, not wait on the producer.
TEST(Inbox, TheWokenThreadTakesTheMessagesWhileTheWakeUpIsPosted) {
    std::unique_ptr<Inbox> inbox;
    std::future<std::deque<Inbox::Message>> consumer;
    bool tookAtOnce = false;
    inbox = std::make_unique<Inbox>([&] {
        consumer = std::async(std::launch::async, [&] { return inbox->takeAll(); });
        tookAtOnce = consumer.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    });
    const std::uint8_t clock[] = {0xF8};
    inbox->push(0, clock, 1);
    EXPECT_TRUE(tookAtOnce);
    const std::deque<Inbox::Message> taken = consumer.get();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].bytes, std::vector<std::uint8_t>{0xF8});
    // Taken at once, so the next message finds the inbox empty and wakes again.
    inbox->push(0, clock, 1);
    EXPECT_EQ(consumer.get().size(), 1u);
}

TEST(Inbox, ByteLimitDropsALongMessageButTakesShortOnes) {
    kestrane::midikit::resetLostCounters();
    Inbox inbox([] {}, 100, 10);
    std::vector<std::uint8_t> big(11, 0x01);
    big.front() = 0xF0;
    inbox.push(0, big.data(), big.size());
    const std::uint8_t note[] = {0x90, 0x40, 0x7F};
    inbox.push(0, note, 3);
    inbox.push(0, nullptr, 0); // an empty message is nothing, not a loss
    EXPECT_EQ(DataLost(), 1);
    EXPECT_EQ(EventsLost(), 0);
    EXPECT_EQ(inbox.takeAll().size(), 1u);
}

} // namespace
