#include "protocol/midisr_commands.h"

#include <initializer_list>
#include <utility>

#include "protocol/midisr_frame.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"

namespace midisr {

namespace {

// The short commands write their one or two payload bytes and the top-bit byte
// themselves. Values below 80 give the top-bit byte 00; a larger value (a
// selector without a chosen row passes 255) is packed like any payload, so the
// message stays valid system exclusive and the unit reads the value sent.
void sendShort(std::uint8_t c, std::initializer_list<std::uint8_t> payload) {
    const int n = static_cast<int>(payload.size());
    kestrane::ByteBlock m(n + (n > 0 ? 7 : 6));
    m.set(0, 0xF0);
    m.set(1, 0x7E);
    m.set(2, state().midiidbyte);
    m.set(3, c);
    m.set(4, static_cast<std::uint8_t>(n));
    int i = 5;
    for (std::uint8_t b : payload)
        m.set(i++, b);
    if (n > 0)
        h82m7(m, 5, n);
    m.set(m.size() - 1, 0xF7);
    midiWindow().outlong(std::move(m));
}

} // namespace

void cmd7e(std::uint8_t c) {
    sendShort(c, {});
}

void rqconfig(std::uint8_t c, std::uint8_t a) {
    sendShort(c, {a});
}

void cmd7e2data(std::uint8_t c, std::uint8_t a, std::uint8_t v) {
    sendShort(c, {a, v});
}

void setconfig(std::uint8_t c, std::uint8_t a, std::uint8_t v) {
    if (state().update)
        return;
    cmd7e2data(c, a, v);
    cmd7e(0x07);
}

void mb7esend(std::uint8_t c, const kestrane::ByteBlock& data) {
    kestrane::ByteBlock block(40);
    block.set(3, c);
    block.set(4, static_cast<std::uint8_t>(data.size()));
    for (int i = 0; i < data.size(); ++i)
        block.set(5 + i, data.at(i));
    midi8bit(block);
}

} // namespace midisr
