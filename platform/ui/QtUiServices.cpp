/*
 * Answers the program's requests for dialogs, dates, folders and the space bar through Qt. Both
 * file requests go through startPath for the opening location and then runDialog, which differ
 * between saving and opening only by the accept mode. The space bar's state comes from an event
 * filter that the constructor installs, so the application object has to exist before this one is
 * made.
 */
#include "platform/ui/QtUiServices.h"

#include "platform/ui/SpaceBarWatch.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>

namespace kestrane::ui {

namespace {

// With folder "/a" and name "b.gpo" the result is "/a/b.gpo"; without a name it is the folder
// alone.
QString startPath(const QString& folder, const QString& name, const QString& fallbackFolder) {
    const QString dir = folder.isEmpty() ? fallbackFolder : folder;
    if (name.isEmpty())
        return dir;
    return QDir(dir).filePath(name);
}

// A dialog whose prompt text replaces the file-name label; native dialogs
// have no place for it, so the prompt stays unshown there.
QString runDialog(QFileDialog::AcceptMode mode, const QString& title, const QString& prompt,
                  const QString& path, const FileFilter& filter) {
    QFileDialog dialog(QApplication::activeWindow(), title, path);
    dialog.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet, while opening takes only a file that is
    // there.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    const QString filterLine = QtUiServices::filterText(filter);
    if (!filterLine.isEmpty())
        dialog.setNameFilter(filterLine);
    // Qt adds the dot itself, so ".gpo" is passed as "gpo". The size test leaves out an extension
    // that is only a dot.
    if (mode == QFileDialog::AcceptSave && filter.extension.size() > 1)
        dialog.setDefaultSuffix(filter.extension.mid(1));
    if (!prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, prompt);
    // A path that is a folder has no file name to offer, and its last part must not show up as
    // one.
    if (!path.isEmpty() && !QFileInfo(path).isDir())
        dialog.selectFile(QFileInfo(path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
}

} // namespace

QtUiServices::QtUiServices() {
    // Without an application object watch stays null, and spaceBarDown then answers false.
    if (auto* app = QCoreApplication::instance()) {
        watch = new SpaceBarWatch(app);
        app->installEventFilter(watch);
    }
}

QtUiServices::~QtUiServices() {
    // The watch is a child of the application object. If that is destroyed first, it deletes the
    // watch and the QPointer reads null, so nothing is deleted twice.
    if (watch) {
        if (auto* app = QCoreApplication::instance())
            app->removeEventFilter(watch);
        delete watch;
    }
}

void QtUiServices::messageBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString QtUiServices::saveFile(const SaveRequest& r) {
    return runDialog(QFileDialog::AcceptSave, r.title, r.prompt,
                     startPath(r.folder, r.suggestedName, documentsFolder()), r.filter);
}

QString QtUiServices::openFile(const OpenRequest& r) {
    return runDialog(QFileDialog::AcceptOpen, r.title, r.prompt,
                     startPath(r.folder, r.suggestedName, documentsFolder()), r.filter);
}

bool QtUiServices::spaceBarDown() const {
    return watch && watch->isDown();
}

QDateTime QtUiServices::now() const {
    return QDateTime::currentDateTime();
}

QString QtUiServices::longDate(const QDate& date) const {
    return QLocale::system().toString(date, QLocale::LongFormat);
}

QString QtUiServices::longTime(const QTime& time) const {
    return QLocale::system().toString(time, QLocale::LongFormat);
}

QString QtUiServices::abbreviatedDate(const QDate& date) const {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString QtUiServices::documentsFolder() const {
    // cleanPath drops a trailing separator, as the interface promises for folders.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString QtUiServices::applicationFolder() const {
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

void QtUiServices::quit() {
    QCoreApplication::quit();
}

QString QtUiServices::filterText(const FileFilter& filter) {
    if (filter.extension.isEmpty())
        return {};
    return QStringLiteral("%1 (*%2)").arg(filter.name, filter.extension);
}

} // namespace kestrane::ui
