/*
 * Builds the EDL from the capture rows, shows it in the EDL list and writes that list to a chosen
 * file. The list's string model is the only link between the two steps: makeedl replaces its lines
 * and saveedl1 writes whatever it holds. Saving therefore needs a build before it, which the make
 * key ensures by enabling the save key afterwards, and the make-and-save key by running both in
 * order.
 */
#include "capture/Main.h"

// The EDL: building, showing and saving.

#include "capture/logic/CaptureListModel.h"
#include "capture/logic/Edl.h"
#include "capture/logic/TextFile.h"
#include "controls/lbgpo.h"
#include "core/FileTypes1.h"
#include "core/OutOfBounds.h"
#include "core/config.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTableWidget>

#include <string>

namespace {

using kestrane::capture::kCameraCount;

constexpr int kNameColumn = 1;

// The reel names as the camera-name list holds them at this moment.
kestrane::capture::ReelNames reelNames(const QTableWidget* cameras) {
    kestrane::capture::ReelNames names;
    for (int j = 0; j < kCameraCount; ++j) {
        // Too few rows end the build with an exception before the list is touched, so the old EDL
        // stays.
        if (j >= cameras->rowCount())
            throw kestrane::OutOfBounds("camera name row " + std::to_string(j) + " of " +
                                        std::to_string(cameras->rowCount()));
        // A row without an item leaves that camera's name empty.
        if (const QTableWidgetItem* item = cameras->item(j, kNameColumn))
            names[static_cast<std::size_t>(j)] = item->text();
    }
    return names;
}

// The folder of a chosen file, ending with the separator, in the platform's form.
QString folderOf(const QString& path) {
    // A root folder such as "/" already ends with the separator, hence the test before adding one.
    QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

} // namespace

void Main::makeedl() {
    // Read once, so that the date and time in the title belong to the same moment.
    const QDateTime now = kestrane::ui::services().now();
    const kestrane::capture::EdlTitle title{tproject_->text(),
                                            kestrane::ui::services().longDate(now.date()),
                                            kestrane::ui::services().longTime(now.time())};
    static_cast<QStringListModel*>(edllist_->model())
        ->setStringList(kestrane::capture::edlLines(capturedata_->rows()->captureRows(),
                                                    reelNames(cameraname_), title));
}

void Main::saveedl() {
    const FileTypes1::FileType& edl = FileTypes1::EDL();
    kestrane::ui::SaveRequest request;
    request.folder = kestrane::ui::services().documentsFolder();
    request.suggestedName = tproject_->text() + QStringLiteral(".edl");
    request.title = QStringLiteral("Save EDL File ");
    request.prompt = QStringLiteral(".edl file");
    request.filter = {edl.name, edl.extension};
    const QString path = kestrane::ui::services().saveFile(request);
    // Without a path, both fpath and its stored setting keep their old value.
    if (path.isEmpty())
        return;
    // Remembered before writing, so the folder is kept also when writing fails.
    fpath = folderOf(path);
    config::putstring(QStringLiteral("fpath"), fpath);
    saveedl1(path);
}

bool Main::saveedl1(const QString& path) {
    // Takes the lines as listed: capture rows changed since the last build are not in the file.
    if (!kestrane::capture::saveLines(
            path, static_cast<const QStringListModel*>(edllist_->model())->stringList())) {
        kestrane::ui::services().messageBox(QStringLiteral("Cannot create file"));
        return false;
    }
    return true;
}

void Main::Kmake_Action() {
    makeedl();
    ksave_->setEnabled(true);
}

void Main::kmakesave_Action() {
    makeedl();
    saveedl();
}

void Main::ksave_Action() {
    saveedl();
}
