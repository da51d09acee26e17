#include "protocol/midisr_decode.h"

#include <QString>

#include "core/qxsr.h"
#include "protocol/midisr_digits.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "protocol/midisr_sysx.h"

namespace midisr {

namespace {

void logLine(const char* label, const kestrane::ByteBlock& block) {
    MidiWindowHost& h = midiWindow();
    if (!h.inputListVisible())
        return;
    const QLatin1String lead(label);
    QString line;
    line.reserve(lead.size() + 3 * qsizetype(block.size()));
    line += lead;
    qxsr::appendhex(line, block, block.size());
    h.insertInputLine(line);
}

const char* channelLabel(std::uint8_t status) {
    switch (status & 0xF0) {
    case 0x80:
        return "note off: ";
    case 0xA0:
        return "poly key pressure: ";
    case 0xB0:
        return "control change: ";
    case 0xC0:
        return "program change: ";
    case 0xD0:
        return "Channel Pressure: ";
    case 0xE0:
        return "Pitch Wheel: ";
    default:
        return nullptr; // note on and data bytes: no line
    }
}

// One byte of a split message. The F7 ends the message whatever happened to
// it: a message that outgrew the buffer, or whose start packet was already
// decoded, is dropped there; a collected one is decoded once from a copy of
// exactly its bytes, and collection starts afresh behind it.
// Returns true when the byte was an F7.
bool collect(std::uint8_t b) {
    State& s = state();
    const bool end = b == 0xF7;
    if (s.sysxskip) {
        if (end)
            s.sysxskip = false;
        return end;
    }
    if (s.sysxlen >= s.sysxmb.size()) {
        s.sysxoverflow = true;
    } else if (!s.sysxoverflow) {
        s.sysxmb.set(s.sysxlen, b);
        ++s.sysxlen;
    }
    if (!end)
        return false;

    // A lone F7 with nothing collected before it ends no message.
    const bool dropped = s.sysxoverflow || s.sysxlen == 1;
    const int count = s.sysxlen;
    s.sysxoverflow = false;
    s.sysxlen = 0;
    if (!dropped) {
        kestrane::ByteBlock message(s.sysxmb.data(), static_cast<std::size_t>(count));
        parsesysx(message, count);
    }
    return true;
}

bool holdsEnd(const kestrane::ByteBlock& block) {
    for (std::uint8_t b : block.bytes())
        if (b == 0xF7)
            return true;
    return false;
}

} // namespace

void parsemidimb3(kestrane::ByteBlock& block) {
    if (block.at(0) < 0x80)
        sysxdata(block);
    else
        parsemidi(block);
}

void parsemidi(kestrane::ByteBlock& block) {
    const std::uint8_t status = block.at(0);
    if (status >= 0xF8) {
        logLine("realtime: ", block);
        return;
    }
    if ((status & 0xF0) == 0xF0) {
        parsesyscommon(block);
        return;
    }
    if (const char* label = channelLabel(status))
        logLine(label, block);
}

void parsemidistr(const QByteArray& text) {
    if (text.isEmpty())
        return;
    kestrane::ByteBlock block(reinterpret_cast<const std::uint8_t*>(text.constData()),
                              static_cast<std::size_t>(text.size()));
    parsesysx(block, block.size());
}

void parsesyscommon(kestrane::ByteBlock& block) {
    switch (block.at(0)) {
    case 0xF0:
        if (block.size() >= 4) {
            // Decoded whole; if its F7 is still to come, what follows belongs
            // to this message and must not join an older reassembly.
            state().sysxskip = !holdsEnd(block);
            parsesysx(block, block.size());
        } else {
            sysxstart(block);
        }
        break;
    case 0xF7:
        collect(0xF7);
        break;
    case 0xF1:
        parseMTC(block.at(1));
        break;
    default:
        break;
    }
}

void sysxstart(const kestrane::ByteBlock& block) {
    State& s = state();
    s.sysxskip = false;
    s.sysxoverflow = false;
    s.sysxlen = block.size();
    for (int i = 0; i < block.size(); ++i)
        s.sysxmb.set(i, block.at(i));
}

void sysxdata(const kestrane::ByteBlock& block) {
    // Bytes behind an F7 in the same packet belong to no message: dropped.
    for (std::uint8_t b : block.bytes())
        if (collect(b))
            return;
}

void parseMTC(std::uint8_t data) {
    State& s = state();
    const int piece = data / 16;
    const int nibble = data & 0x0F;
    switch (piece) {
    case 0:
        s.qff = (s.qff & 0xF0) | nibble;
        break;
    case 1:
        s.qff = (s.qff & 0x0F) | nibble * 16;
        break;
    case 2:
        s.qfs = (s.qfs & 0xF0) | nibble;
        break;
    case 3:
        s.qfs = (s.qfs & 0x0F) | nibble * 16;
        break;
    case 4:
        s.qfm = (s.qfm & 0xF0) | nibble;
        break;
    case 5:
        s.qfm = (s.qfm & 0x0F) | nibble * 16;
        break;
    case 6:
        s.qfh = (s.qfh & 0xF0) | nibble;
        break;
    case 7: {
        s.qfh = (s.qfh & 0x0F) | nibble * 16;
        s.qfstd = (s.qfh & 0x60) / 32;
        s.qfh = s.qfh & 0x1F;
        // Shown as assembled: no correction for the two frames a sequence takes.
        MainWindowHost& h = mainWindow();
        h.setTcpozCaption(timecodeText(s.qfh, s.qfm, s.qfs, s.qff));
        h.dispstd(s.qfstd);
        break;
    }
    default:
        break;
    }
}

} // namespace midisr
