// Received MIDI is outside input: any packet sequence must leave the decoder
// with an error it reports, never a fault or a write past a buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "core/ByteBlock.h"
#include "fuzz/CountingHost.h"
#include "protocol/midisr_decode.h"
#include "protocol/midisr_state.h"

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

void checkState() {
    const midisr::State& s = midisr::state();
    require(s.sysxlen >= 0 && s.sysxlen <= 64);
    require(s.sysxmb.size() == 64);
    require(s.Uconfig.size() == 257 && s.iconfig.size() == 33 && s.mconfig.size() == 33);
    require(s.qfstd >= 0 && s.qfstd <= 3);
    // Piece 7 strips the rate bits and piece 6 only sets the low nibble.
    require(s.qfh >= 0 && s.qfh <= 0x1F);
    for (int v : {s.qff, s.qfs, s.qfm})
        require(v >= 0 && v <= 0xFF);
}

} // namespace

// Input: a flags byte (list visible, window shown), then packets, each led by
// one byte: its low six bits + 1 are the packet's length (up to 64, so whole
// messages as long as the reassembly buffer reach the decoder), bit 7 sends it
// as a text message to parsemidistr, bit 6 as a whole message to parsemidi (the
// loopback's way in); any other goes as a packet to parsemidimb3.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    kestrane::fuzz::CountingHost host;
    host.listVisible = data[0] & 1;
    host.shown = data[0] & 2;

    std::size_t pos = 1;
    while (pos < size) {
        const std::uint8_t lead = data[pos++];
        const std::size_t length = std::min<std::size_t>((lead & 0x3F) + 1u, size - pos);
        try {
            if (lead & 0x80) {
                midisr::parsemidistr(
                    QByteArray(reinterpret_cast<const char*>(data + pos), qsizetype(length)));
            } else {
                kestrane::ByteBlock packet(data + pos, length);
                if (lead & 0x40)
                    midisr::parsemidi(packet);
                else
                    midisr::parsemidimb3(packet);
            }
        } catch (const kestrane::OutOfBounds&) {
            // the application's error policy reports it; decoding goes on
        }
        pos += length;
        checkState();
        // decoding never sends
        require(host.sent == 0);
    }
    return 0;
}
