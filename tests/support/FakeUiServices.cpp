/*
 * Plays message boxes, file dialogs, clock and folders for tests without showing anything. A
 * dialog call records its request, then takes the oldest queued answer, so a test fills the queue
 * before the action and inspects the request afterwards.
 */
#include "tests/support/FakeUiServices.h"

#include <QDir>
#include <QLocale>

namespace kestrane::test {

namespace {
template <typename T> QString next(std::deque<T>& queue) {
    // Calling front() on an empty deque is undefined, so this case must be handled first.
    if (queue.empty())
        return {};
    QString answer = queue.front();
    queue.pop_front();
    return answer;
}
} // namespace

void FakeUiServices::reset(const QString& folder) {
    messages.clear();
    saveAnswers.clear();
    openAnswers.clear();
    saveRequests.clear();
    openRequests.clear();
    spaceDown = false;
    clock = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    application = QDir::cleanPath(folder);
    documents = QDir(application).filePath(QStringLiteral("Documents"));
    // Creates missing parent folders too and accepts a folder that already exists.
    QDir().mkpath(documents);
    quitCalls = 0;
}

void FakeUiServices::messageBox(const QString& text) {
    messages.append(text);
}

QString FakeUiServices::saveFile(const ui::SaveRequest& request) {
    saveRequests.push_back(request);
    return next(saveAnswers);
}

QString FakeUiServices::openFile(const ui::OpenRequest& request) {
    openRequests.push_back(request);
    return next(openAnswers);
}

QString FakeUiServices::longDate(const QDate& date) const {
    // The C locale keeps day and month names English on every machine.
    return QLocale::c().toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}

QString FakeUiServices::longTime(const QTime& time) const {
    return QLocale::c().toString(time, QStringLiteral("HH:mm:ss"));
}

QString FakeUiServices::abbreviatedDate(const QDate& date) const {
    return QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
}

} // namespace kestrane::test
