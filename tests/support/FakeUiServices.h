#pragma once

#include <deque>
#include <vector>

#include <QStringList>

#include "platform/ui/UiServices.h"

namespace kestrane::test {

// The framework services for tests: message boxes are recorded, dialogs are
// answered from queues, and the key state, clock and folders are scripted.
// Nothing here opens a window.
class FakeUiServices : public ui::UiServices {
public:
    // Every message box text, in the order shown.
    QStringList messages;

    // Answers of the next dialogs, first in first out; an empty queue answers
    // like a cancelled dialog (no file).
    std::deque<QString> saveAnswers;
    std::deque<QString> openAnswers;
    // What each dialog was asked to show.
    std::vector<ui::SaveRequest> saveRequests;
    std::vector<ui::OpenRequest> openRequests;

    bool spaceDown = false;
    // now(); a fixed moment unless a test sets another.
    QDateTime clock;
    QString documents;
    QString application;
    int quitCalls = 0;

    // Back to the start values, with the folders under `folder`:
    // application = folder, documents = folder + "/Documents" (created).
    void reset(const QString& folder);

    void messageBox(const QString& text) override;
    QString saveFile(const ui::SaveRequest& request) override;
    QString openFile(const ui::OpenRequest& request) override;
    bool spaceBarDown() const override { return spaceDown; }
    QDateTime now() const override { return clock; }
    // Fixed English forms, so a test can tell the three apart and see the
    // value they were given: "Tuesday, 2 January 2024", "03:04:05",
    // "2 Jan 2024".
    QString longDate(const QDate& date) const override;
    QString longTime(const QTime& time) const override;
    QString abbreviatedDate(const QDate& date) const override;
    QString documentsFolder() const override { return documents; }
    QString applicationFolder() const override { return application; }
    void quit() override { ++quitCalls; }
};

} // namespace kestrane::test
