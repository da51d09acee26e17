#include "capture/Main.h"

#include "controls/mselect.h"
#include "controls/qxkey.h"
#include "core/ErrorGuard.h"
#include "core/config.h"
#include "midi/midiio.h"
#include "platform/ui/UiServices.h"
#include "protocol/midisr_state.h"
#include "shell/App.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

// Opening and closing, the MIDI status, camera and project names.

namespace {

constexpr int kCameras = 16;
constexpr int kCameraColumnWidth = 60;
constexpr int kSelectorWidth = 110;

QString cameraKey(int row) {
    return QStringLiteral("camera") + QString::number(row);
}

} // namespace

void Main::opening() {
    openControls();
    kestrane::guard([&] { Open(); });
    show();
}

// Each control opens in the order the window created it, before the window.
void Main::openControls() {
    kestrane::guard([&] { cameraname_Open(); });
    for (int i = 0; i < kRbnewCount; ++i)
        kestrane::guard([&] { rbnew_Open(i); });
    kestrane::guard([&] { tproject_Open(); });
    showmidi_->open();
    krecord_->open();
}

void Main::Open() {
    const App* app = App::instance();
    const QDate built = app ? app->BuildDate().date() : QDate();
    setWindowTitle(QStringLiteral("VU Dadevarudaz Kestrane-2 (Build Date: ") +
                   kestrane::ui::services().abbreviatedDate(built) + QStringLiteral(")"));

    // Around setvisible, so the MIDI window's shown flag stays clear; its
    // opening sets up the ports and reports the MIDI status back here.
    midiio::instance()->show();
    midiio::instance()->hide();

    midisr::state().update = true;
    const struct {
        mselect* selector;
        const char* caption;
    } groups[] = {
        {reference_, "Reference"}, {gpio_, "GP Output"},           {statkod_, "Stationary Code"},
        {vidrate1_, "Ref Rate"},   {tcgstd_, "Timecode Standard"}, {tcsource_, "Timecode Source"},
    };
    for (const auto& g : groups) {
        g.selector->setwidth(kSelectorWidth);
        g.selector->GB1()->setTitle(QString::fromLatin1(g.caption));
    }
    Setrev2();
    fpath = config::getstring(QStringLiteral("fpath"));
    midisr::state().update = false;
}

void Main::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Settings are written as they change, so there is nothing to save here.
    kestrane::guard([] { kestrane::ui::services().quit(); });
}

void Main::setmidiok() {
    midiio* midi = midiio::instance();
    const bool bothOpen = midi->minopen()->lit && midi->moutopen()->lit;
    // The caption goes straight into the key; the window's redraw shows it.
    if (bothOpen) {
        showmidi_->setcolor(QStringLiteral("Lime"));
        showmidi_->caption = QStringLiteral("Midi OK");
    } else {
        showmidi_->caption = QStringLiteral("Midi Not Open");
        showmidi_->setcolor(QStringLiteral("Red"));
    }
    update();
}

void Main::showmidi_open1() {
    showmidi_->setcolor(QStringLiteral("red"));
    // Lit for good: the key shows its state by its colour.
    showmidi_->lit = true;
    showmidi_->setcaption(QStringLiteral("Midi Not Enabled"));
}

void Main::showmidi_action() {
    midiio::instance()->togvisible();
}

void Main::cameraname_Open() {
    // Only the operator's edits are changes to store.
    const QSignalBlocker quiet(cameraname_);
    cameraname_->setColumnCount(2);
    QHeaderView* heading = cameraname_->horizontalHeader();
    heading->setSectionResizeMode(0, QHeaderView::Fixed);
    heading->resizeSection(0, kCameraColumnWidth);
    heading->setSectionResizeMode(1, QHeaderView::Stretch);
    heading->setVisible(true);
    cameraname_->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Name")});
    cameraname_->setEditTriggers(
        QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    for (int i = 0; i < kCameras; ++i) {
        const QString name = config::getstring(cameraKey(i));
        const int row = cameraname_->rowCount();
        cameraname_->insertRow(row);
        auto* number = new QTableWidgetItem(QString::number(i + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        cameraname_->setItem(row, 0, number);
        // An unnamed camera shows its reel number, which is not stored.
        auto* cell = new QTableWidgetItem(
            name.isEmpty() ? QStringLiteral("Reel") + QString::number(i + 1) : name);
        cell->setFlags(cell->flags() | Qt::ItemIsEditable);
        cell->setTextAlignment(Qt::AlignCenter);
        cameraname_->setItem(i, 1, cell);
    }
}

void Main::cameraname_CellTextChange(int row, int) {
    const QTableWidgetItem* cell = cameraname_->item(row, 1);
    config::putstring(cameraKey(row), cell ? cell->text() : QString());
}

void Main::tproject_Open() {
    tproject_->setText(config::getstring(QStringLiteral("tproject")));
}
