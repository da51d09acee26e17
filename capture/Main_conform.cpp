#include "capture/Main.h"

// Conform: record times moved to the recorder's start time.

#include "capture/logic/Conform.h"
#include "controls/keybd.h"
#include "controls/lbgpo.h"
#include "core/ErrorGuard.h"
#include "core/qxsr.h"

#include <QPushButton>

void Main::connectConform() {
    connect(BevelButton1_, &QPushButton::clicked, this, &Main::BevelButton1_action);
}

void Main::BevelButton1_action() {
    kestrane::guard([] {
        keybd* keypad = keybd::instance();
        keypad->show();
        // In front and active also when it was shown already: activating it
        // puts its cursor back to the minutes.
        keypad->raise();
        keypad->activateWindow();
    });
}

// The EDL list is left as it is: it shows the old record times until the EDL
// is made again.
void Main::Conform(const QString& text) {
    kestrane::capture::conform(*capturedata_->rows(), text, qxsr::state().sysstd);
}
