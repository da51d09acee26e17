#include "tools/screenshot/MidiWindowShow.h"

#include <QApplication>

#include "midi/EventList.h"
#include "midi/midiio.h"

QWidget* showMidiWindow() {
    midiio* window = midiio::instance();
    window->setvisible(true);
    kestrane::EventList* in = window->eListin();
    while (in->rowCount() < kestrane::EventListModel::maxLines - 8)
        in->insertTop(QStringLiteral("realtime: F8 "));
    in->insertTop(QStringLiteral("control change: B0 07 64 "));
    in->insertTop(QStringLiteral("note on: 90 3C 7F "));
    in->insertTop(QStringLiteral("Long Data F0 00 20 33 01 10 ") +
                  QStringLiteral("2A 55 ").repeated(60) + QStringLiteral("F7 "));
    in->insertTop(QStringLiteral("realtime: FA "));
    in->insertTop(QStringLiteral("realtime: F8 "));
    kestrane::EventList* out = window->eListout();
    out->insertTop(QStringLiteral("Output: Long Data F0 00 20 33 01 10 01 F7 "));
    out->insertTop(QStringLiteral("Output: B0 07 64 "));
    QApplication::processEvents();
    in->rows()->flush();
    out->rows()->flush();
    QApplication::processEvents();
    // A line clicked: selected, and the list has the focus.
    window->activateWindow();
    in->setFocus();
    in->setCurrentIndex(in->model()->index(2, 0));
    QApplication::processEvents();
    // Painted twice more, so the picture shows the lines as a list that keeps
    // repainting them does.
    window->grab();
    window->grab();
    return window;
}
