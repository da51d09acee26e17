#include "capture/Main.h"

// Capture files (GPO): saving and loading the capture list.

#include "capture/logic/CaptureListModel.h"
#include "capture/logic/GpoFile.h"
#include "controls/lbgpo.h"
#include "core/FileTypes1.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

const QString kSuggestedName = QStringLiteral("QX_EDL_Capture.gpo");

kestrane::ui::FileFilter gpoFilter() {
    const FileTypes1::FileType& gpo = FileTypes1::GPO();
    return {gpo.name, gpo.extension};
}

// The "Documents" folder at the top of the first volume (the one the system
// runs from), or empty for the dialog's own default when there is none.
QString firstVolumeDocuments() {
    const QString folder =
        QDir(QStorageInfo::root().rootPath()).filePath(QStringLiteral("Documents"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

void Main::savegpo() {
    kestrane::ui::SaveRequest request;
    request.folder = kestrane::ui::services().documentsFolder();
    request.suggestedName = kSuggestedName;
    request.title = QStringLiteral("Save GPO File ");
    request.prompt = QStringLiteral(".gpo file");
    request.filter = gpoFilter();
    const QString path = kestrane::ui::services().saveFile(request);
    if (path.isEmpty())
        return;
    if (!kestrane::capture::savegpoFile(path, capturedata_->rows()->captureRows()))
        kestrane::ui::services().messageBox(QStringLiteral("Cannot create file"));
}

QString Main::opengpofile() {
    kestrane::ui::OpenRequest request;
    request.folder = firstVolumeDocuments();
    request.suggestedName = kSuggestedName;
    request.title = QStringLiteral("Select a GPO file");
    request.filter = gpoFilter();
    return kestrane::ui::services().openFile(request);
}

void Main::loadgpo() {
    const QString path = opengpofile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // The file is read whole before the list changes: a file that cannot be
    // read leaves every captured row in place.
    if (!kestrane::capture::loadgpoFile(path, *capturedata_->rows()))
        kestrane::ui::services().messageBox(QStringLiteral("Cannot read file"));
}
