#include "capture/Main.h"

#include "capture/logic/UnitBytes.h"
#include "controls/qxkey.h"
#include "core/config.h"
#include "core/qxsr.h"
#include "midi/midiio.h"
#include "platform/ui/UiServices.h"
#include "protocol/midisr_commands.h"

#include <QLabel>
#include <QRadioButton>

#include <array>

// The unit's clock, its record-timecode source and the standard display.

namespace {

constexpr std::uint8_t kWriteEntry = 0x05;
constexpr std::uint8_t kStore = 0x07;
// The general-purpose outputs command, which the LTC choice also sends.
constexpr std::uint8_t kOutputs = 0x0C;
constexpr std::uint8_t kTimecodeSource = 6;
constexpr std::uint8_t kReference = 0;

} // namespace

void Main::tod2vmcn() {
    if (midiio::instance()->moutopen()->lit) {
        namespace unit = kestrane::capture;
        midisr::mb7esend(unit::kClockCommand, unit::clockBytes(kestrane::ui::services().now()));
    } else {
        kestrane::ui::services().messageBox(QStringLiteral("No Midi Output"));
    }
    // The unit counts its own clock from the video reference from now on.
    midisr::cmd7e2data(kWriteEntry, kTimecodeSource, 3); // "Virtual Mcn"
    midisr::cmd7e2data(kWriteEntry, kReference, 1);      // "Video"
    midisr::cmd7e(kStore);
    rqallconfig();
}

void Main::setltc() {
    midisr::cmd7e2data(kWriteEntry, 1, 3);
    midisr::cmd7e2data(kWriteEntry, kTimecodeSource, 2); // "LTC Reader"
    midisr::cmd7e2data(kOutputs, 2, 2);
    midisr::cmd7e(kStore);
    rqallconfig();
}

void Main::dispstd(int rate) {
    // By MIDI time code rate code: 24, 25, 30 drop frame, 30 frames per second.
    static const std::array<std::pair<int, const char*>, 4> byRate = {{
        {qxsr::std24, "F"},
        {qxsr::std25, "P"},
        {qxsr::std30Drop, "D"},
        {qxsr::std30NonDrop, "N"},
    }};
    // No caller can pass another rate; the standard then stays as it is.
    if (rate < 0 || rate >= static_cast<int>(byRate.size())) {
        tcstd_->setText(QStringLiteral("E"));
        return;
    }
    const auto& [standard, letter] = byRate[static_cast<std::size_t>(rate)];
    qxsr::setsysstd(standard);
    tcstd_->setText(QString::fromLatin1(letter));
}

void Main::kgen2tod_Action() {
    tod2vmcn();
}

void Main::ktod_Action() {
    tod2vmcn();
}

void Main::kltc_Action() {
    setltc();
}

void Main::rbnew_Open(int index) {
    fnewcmd = config::getint(QStringLiteral("newcmd"));
    rbnew(index)->setChecked(index == fnewcmd);
}

void Main::rbnew_Action(int index) {
    fnewcmd = index;
    config::putconfig(QStringLiteral("newcmd"), index);
}
