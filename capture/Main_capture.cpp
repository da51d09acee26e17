#include "capture/Main.h"

// Capture, recording and marks.

#include "capture/logic/AutoEdlName.h"
#include "capture/logic/CameraBits.h"
#include "capture/logic/UnitBytes.h"
#include "controls/lbgpo.h"
#include "controls/qxkey.h"
#include "controls/qxled.h"
#include "core/ErrorGuard.h"
#include "core/config.h"
#include "midi/midiio.h"
#include "platform/ui/UiServices.h"
#include "protocol/midisr_commands.h"
#include "protocol/midisr_state.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

namespace {

// Input 8 of the unit: the remote record switch when qxrecord is ticked.
constexpr int kRemoteRecordBit = 1 << 7;

const QString kRecordKey = QStringLiteral("qxrecord");
const QString kAutoKey = QStringLiteral("qxauto");

} // namespace

void Main::ConnectCapture() {
    // Every handler runs under the error policy: nothing may unwind into Qt.
    const auto on = [this](void (Main::*handler)()) { return kestrane::guarded(this, handler); };
    connect(knew_, &QPushButton::clicked, this, on(&Main::knew_Action));
    connect(kmark_, &QPushButton::clicked, this, on(&Main::kmark_Action));
    connect(Kmake_, &QPushButton::clicked, this, on(&Main::Kmake_Action));
    connect(kmakesave_, &QPushButton::clicked, this, on(&Main::kmakesave_Action));
    connect(ksave_, &QPushButton::clicked, this, on(&Main::ksave_Action));
    connect(Timer1_, &QTimer::timeout, this, on(&Main::Timer1_Action));
    connect(krecord_, &qxkey::open1, this, on(&Main::krecord_open1));
    connect(krecord_, &qxkey::action, this, on(&Main::krecord_action));

    // The boxes take their stored state before they listen, so opening them
    // stores nothing.
    kestrane::guard([this] {
        qxrecord_Open();
        qxauto_Open();
    });
    connect(qxrecord_, &QCheckBox::toggled, this, on(&Main::qxrecord_Action));
    connect(qxauto_, &QCheckBox::toggled, this, on(&Main::qxauto_Action));
}

void Main::addgpo(const QString& camera, const QString& reader, const QString& tod) {
    const int m = kestrane::capture::cameraBits(camera);
    for (int i = 0; i < kLedCount; ++i)
        led(i)->Setlit((m & (1 << i)) != 0);

    if (qxrecord_->isChecked() && (m & kRemoteRecordBit)) {
        krecord_->Toglit();
        Reconoff();
        return;
    }
    if (!krecord_->lit)
        return;

    // Cells are set one by one: the camera text is kept exactly as it came,
    // which a capture line would trim.
    const int r = capturedata_->addRow();
    capturedata_->setCell(r, 0, QString::number(r));
    capturedata_->setCell(r, 1, camera);
    capturedata_->setCell(r, 2, reader);
    capturedata_->setCell(r, 3, tod);
}

void Main::Reconoff() {
    // With the output closed the unit cannot be told; the record state has
    // changed all the same.
    if (!midiio::instance()->moutopen()->lit)
        return;

    const bool recording = krecord_->lit;
    midisr::mb7esend(kestrane::capture::kTallyCommand,
                     kestrane::capture::tallyPayload(midisr::state().gpoutbyte, recording));

    if (recording || !qxauto_->isChecked())
        return;

    makeedl();
    const QDateTime now = kestrane::ui::services().now();
    const QString name = kestrane::capture::autoEdlName(fpath, tproject_->text(), now);
    // A bare name (no EDL saved through the dialog yet) lands in the program's folder.
    const QString path = QDir(kestrane::ui::services().applicationFolder()).filePath(name);
    // No folder, no file to write into: nothing is written and the lists stay.
    if (!QFileInfo(path).absoluteDir().exists())
        return;
    // Only a written EDL makes the capture list expendable; after a failed
    // write both lists stay so the operator can still save by hand.
    if (saveedl1(path))
        newcmd();
}

void Main::Markgpo() {
    const int rows = capturedata_->rowCount();
    if (rows == 0)
        return;
    const QString last = QStringLiteral("Mark ") + QString::number(fmark);
    int row = capturedata_->selectedRow();
    if (row == -1)
        row = rows - 1;
    if (capturedata_->cell(row, 4).compare(last, Qt::CaseInsensitive) != 0) {
        ++fmark;
        capturedata_->setCell(row, 4, QStringLiteral("Mark ") + QString::number(fmark));
    }
    // The next mark goes to the newest row unless the operator picks another.
    capturedata_->setSelectedRow(-1);
}

void Main::newcmd() {
    static_cast<QStringListModel*>(edllist_->model())->setStringList({});
    capturedata_->removeAllRows();
    fmark = 0;
    ksave_->setEnabled(false);
    if (fnewcmd == 1)
        setltc();
    else if (fnewcmd == 2)
        tod2vmcn();
}

void Main::knew_Action() {
    newcmd();
}

void Main::kmark_Action() {
    Markgpo();
}

void Main::Timer1_Action() {
    // One mark per press, however long the bar is held.
    if (kestrane::ui::services().spaceBarDown()) {
        if (!spaceWasDown_) {
            spaceWasDown_ = true;
            Markgpo();
        }
    } else {
        spaceWasDown_ = false;
    }
}

void Main::krecord_open1() {
    krecord_->litcolor = QColor(0xFF, 0x00, 0x00);
    krecord_->setcaption(QStringLiteral("Record"));
}

void Main::krecord_action() {
    krecord_->Toglit();
    Reconoff();
}

void Main::qxrecord_Open() {
    qxrecord_->setChecked(config::getbool(kRecordKey));
}

void Main::qxrecord_Action() {
    config::putbool(kRecordKey, qxrecord_->isChecked());
}

void Main::qxauto_Open() {
    qxauto_->setChecked(config::getbool(kAutoKey));
}

void Main::qxauto_Action() {
    config::putbool(kAutoKey, qxauto_->isChecked());
}
