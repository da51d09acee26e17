#include "capture/Main.h"

#include "controls/mselect.h"
#include "core/config.h"
#include "protocol/midisr_commands.h"
#include "protocol/midisr_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include <cstdint>

// The Config page: the unit's configuration, read and written.

namespace {

constexpr std::uint8_t kWriteEntry = 0x05;

// Where each selector's value lives in the unit configuration.
constexpr std::uint8_t kReference = 0;
constexpr std::uint8_t kTimecodeSource = 6;
constexpr std::uint8_t kTimecodeStandard = 7;
constexpr std::uint8_t kRefRate = 11;
constexpr std::uint8_t kStationaryCode = 12;
constexpr std::uint8_t kGpOutput = 15;

constexpr int kNoRow = -1;

// A value the selector has no row for shows no choice rather than a stale one.
void choose(mselect* selector, int value) {
    QComboBox* box = selector->Qx1();
    box->setCurrentIndex(value < box->count() ? value : kNoRow);
}

} // namespace

void Main::Setrev2() {
    const struct {
        mselect* selector;
        QStringList options;
        int defaultRow;
        std::uint8_t address;
    } entries[] = {
        {reference_, {"Crystal", "Video", "LTC", "USB Midi"}, 0, kReference},
        {gpio_, {"1-8 Out", "4-8 Out"}, 0, kGpOutput},
        {statkod_, {"On", "Off"}, 0, kStationaryCode},
        {vidrate1_,
         {"25 fps", "30 fps", "24 fps", "24.98 fps", "29.97 fps", "23.98 fps"},
         kNoRow,
         kRefRate},
        {tcgstd_, {"PAL 25", "SMPTE", "FILM 24i", "SMPTE Drop"}, 0, kTimecodeStandard},
        // The unit's LTC reader stands as value 2 and as value 4.
        {tcsource_,
         {"USB Midi", "RS-422", "LTC Reader", "Virtual Mcn", "LTC Reader"},
         2,
         kTimecodeSource},
    };

    // Refilling and choosing raise the selectors' change events: none may
    // reach the unit.
    midisr::state().update = true;
    for (const auto& e : entries) {
        if (e.selector == gpio_)
            gpio_->setVisible(TabPanel1_->currentIndex() == ConfigPage);
        QComboBox* box = e.selector->Qx1();
        box->clear();
        box->addItems(e.options);
        box->setCurrentIndex(e.defaultRow);
        e.selector->Type = kWriteEntry;
        e.selector->offset = e.address;
    }
    midisr::state().update = false;
}

void Main::rqallconfig() {
    const struct {
        std::uint8_t command;
        std::uint8_t start;
    } requests[] = {
        {0x15, 0x00}, {0x15, 0x08},               // unit configuration
        {0x16, 0x00}, {0x16, 0x08}, {0x16, 0x10}, // interface configuration
        {0x1C, 0x00}, {0x1C, 0x08},               // MIDI configuration
    };
    for (const auto& r : requests)
        midisr::rqconfig(r.command, r.start);
}

void Main::updconf() {
    // The selectors follow the unit without writing back what it reported.
    midisr::state().update = true;
    updconf2();
    midisr::state().update = false;
}

void Main::updconf2() {
    const kestrane::ByteBlock& unit = midisr::state().Uconfig;
    choose(reference_, unit.at(kReference));
    choose(tcsource_, unit.at(kTimecodeSource));
    choose(tcgstd_, unit.at(kTimecodeStandard));
    choose(vidrate1_, unit.at(kRefRate));
    choose(statkod_, unit.at(kStationaryCode));
    choose(gpio_, unit.at(kGpOutput));
}

void Main::TabPanel1_Change() {
    config::putstring(QStringLiteral("tproject"), tproject_->text());
    rqallconfig();
}

void Main::krefresh_Action() {
    rqallconfig();
}
