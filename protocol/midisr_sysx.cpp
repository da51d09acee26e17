#include "protocol/midisr_sysx.h"

#include <algorithm>
#include <cstdint>

#include <QString>

#include "core/qxsr.h"
#include "protocol/midisr_digits.h"
#include "protocol/midisr_frame.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"

namespace midisr {

namespace {

// Payload byte k of an unpacked unit message.
std::uint8_t p(const kestrane::ByteBlock& block, int k) {
    return block.at(5 + k);
}

// The unit's timecodes are packed BCD, so their hexadecimal digits are the
// decimal digits; nothing is masked.
QString bcdTimecode(const kestrane::ByteBlock& block, int first) {
    QString text(11, u':');
    QChar* out = text.data();
    for (int i = 0; i < 4; ++i)
        qxsr::puthex(out + 3 * i, p(block, first + i));
    return text;
}

// Values of consecutive addresses from the start address p(0) on. An address
// past the table throws there, after the entries before it were written. The
// start address is read only with a value to write: a reply without values,
// even one cut off before p(0), still refreshes the selectors.
void configReply(const kestrane::ByteBlock& block, kestrane::ByteBlock& table) {
    const int n = block.at(4);
    for (int i = 0; i <= n - 2; ++i)
        table.set(p(block, 0) + i, p(block, 1 + i));
}

QString generalPurposeReport(kestrane::ByteBlock& block) {
    const int n = block.at(4);
    QString camera, reader, tod, label;
    if (n == 6) {
        camera = QString(4, u'0');
        qxsr::puthex(camera.data() + 2, p(block, 0));
        state().gpoutbyte = p(block, 1);
        reader = bcdTimecode(block, 2);
        tod = reader;
        label = QStringLiteral(" GP In/out data");
    } else if (n == 11) {
        // Sixteen inputs: the high byte comes second but is shown first.
        camera = QString(4, Qt::Uninitialized);
        qxsr::puthex(camera.data(), p(block, 1));
        qxsr::puthex(camera.data() + 2, p(block, 0));
        state().gpoutbyte = p(block, 2);
        reader = bcdTimecode(block, 3);
        tod = bcdTimecode(block, 7);
    } else if (n == 7) {
        label = QStringLiteral("GP In Data");
    }
    mainWindow().addgpo(camera, reader, tod);
    return label;
}

void unitMessage(kestrane::ByteBlock& block, QString& head) {
    const std::uint8_t c = block.at(3);
    if (c == 0x7E)
        return;
    // A download stays packed.
    if (c != 0x7F)
        m72h8(block);

    State& s = state();
    QString label;
    switch (c) {
    case 0x21:
        break;
    case 0x2F:
        label = generalPurposeReport(block);
        break;
    case 0x25:
        configReply(block, s.Uconfig);
        mainWindow().updconf();
        label = QStringLiteral(" unit config");
        break;
    case 0x26:
        configReply(block, s.iconfig);
        mainWindow().updconf();
        label = QStringLiteral(" interface config data");
        break;
    case 0x2C:
        configReply(block, s.mconfig);
        mainWindow().updconf();
        label = QStringLiteral(" midi config data");
        break;
    case 0x2E:
        label = QStringLiteral("Front panel LED data");
        break;
    case 0x27:
        label = QStringLiteral(" Sync Error");
        break;
    case 0x28:
        label = QStringLiteral(" System Status");
        break;
    case 0x29:
        label = QStringLiteral(" Error Message");
        break;
    case 0x2A:
        label = QStringLiteral(" RS422 Status");
        break;
    case 0x2B:
        label = QStringLiteral(" RS422 Rec Rdy");
        break;
    case 0x2D:
        label = QStringLiteral(" Midi Rec Rdy");
        break;
    case 0x7F:
        label = QStringLiteral(" download");
        break;
    default:
        break;
    }
    // head was sized for what follows the bytes: no new allocation.
    MidiWindowHost& h = midiWindow();
    if (h.fvisible()) {
        head += label;
        head += u' ';
        head += mainWindow().tcpozCaption();
        h.insertInputLine(head);
    }
}

void universalRealTime(const kestrane::ByteBlock& block, QString& head) {
    QString label;
    switch (block.at(3)) {
    case 0x01: {
        const std::uint8_t hours = block.at(5);
        mainWindow().setTcpozCaption(
            timecodeText(hours & 0x1F, block.at(6), block.at(7), block.at(8)));
        mainWindow().dispstd((hours & 0x60) / 32);
        label = QStringLiteral(" Full Position");
        break;
    }
    case 0x06:
        label = QStringLiteral(" MMC Command");
        break;
    case 0x07:
        label = QStringLiteral(" Midi Tally");
        break;
    default:
        break;
    }
    MidiWindowHost& h = midiWindow();
    if (h.fvisible()) {
        head += label;
        h.insertInputLine(head);
    }
}

} // namespace

void parsesysx(kestrane::ByteBlock& block, int count) {
    MidiWindowHost& h = midiWindow();
    // The head only ever appears in a line written while the window is marked
    // shown; it is not built for nothing on every report.
    QString head;
    if (h.inputListVisible() && h.fvisible()) {
        // Room for the longest label and the time code caption behind the bytes.
        constexpr QLatin1String lead("parsesysx: ");
        head.reserve(lead.size() + 3 * qsizetype(std::max(count, 0)) + 48);
        head += lead;
        qxsr::appendhex(head, block, count);
    }

    switch (block.at(1)) {
    case 0x00:
    case 0x7D:
        return;
    case 0x7E:
        unitMessage(block, head);
        return;
    case 0x7F:
        universalRealTime(block, head);
        return;
    default:
        if (h.fvisible())
            h.insertInputLine(head);
        return;
    }
}

} // namespace midisr
