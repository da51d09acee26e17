#pragma once

#include "platform/ui/UiServices.h"

#include <QPointer>

namespace kestrane::ui {

class SpaceBarWatch;

// The framework services over Qt Widgets: modal message boxes and file
// dialogs, the system locale's date texts and the standard folders.
class QtUiServices : public UiServices {
public:
    // Installs the space-bar watch on the running application object.
    QtUiServices();
    ~QtUiServices() override;

    void messageBox(const QString& text) override;
    QString saveFile(const SaveRequest& request) override;
    QString openFile(const OpenRequest& request) override;
    bool spaceBarDown() const override;
    QDateTime now() const override;
    QString longDate(const QDate& date) const override;
    QString longTime(const QTime& time) const override;
    QString abbreviatedDate(const QDate& date) const override;
    QString documentsFolder() const override;
    QString applicationFolder() const override;
    void quit() override;

    // The dialog filter text, e.g. "GPO (*.gpo)"; empty for no filter.
    static QString filterText(const FileFilter& filter);

private:
    QPointer<SpaceBarWatch> watch;
};

} // namespace kestrane::ui
