#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace kestrane::ui {

// A file-type filter for the save and open dialogs: the dialog offers the
// documents whose names end with `extension`.
struct FileFilter {
    QString name{};      // "GPO"
    QString extension{}; // ".gpo"
};

struct SaveRequest {
    QString folder{};        // starting folder; empty for the documents folder
    QString suggestedName{}; // the name offered in the dialog
    QString title{};
    QString prompt{};
    FileFilter filter{};
};

struct OpenRequest {
    QString folder{};
    QString suggestedName{};
    QString title{};
    QString prompt{};
    FileFilter filter{};
};

// What the program takes from the desktop framework, behind one interface so
// tests can answer dialogs and record message boxes without a modal window.
class UiServices {
public:
    virtual ~UiServices() = default;

    // A message box with the text and an OK button.
    virtual void messageBox(const QString& text) = 0;
    // The absolute path of the chosen file, or the empty text when cancelled.
    virtual QString saveFile(const SaveRequest& request) = 0;
    virtual QString openFile(const OpenRequest& request) = 0;

    // Whether the space bar is down, whatever widget has the focus.
    virtual bool spaceBarDown() const = 0;

    // The computer's clock.
    virtual QDateTime now() const = 0;
    // Date and time texts in the system locale.
    virtual QString longDate(const QDate& date) const = 0;
    virtual QString longTime(const QTime& time) const = 0;
    virtual QString abbreviatedDate(const QDate& date) const = 0;

    // Folders, each ending without a separator.
    virtual QString documentsFolder() const = 0;
    virtual QString applicationFolder() const = 0;

    virtual void quit() = 0;
};

// The services in force; the real ones unless a test installed a double.
UiServices& services();
// Installs a replacement (tests); nullptr restores the real services.
void setServices(UiServices* replacement);

} // namespace kestrane::ui
