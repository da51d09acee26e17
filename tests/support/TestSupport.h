#pragma once

// Link kestrane_testsupport instead of GTest::gtest_main. Its main() creates
// the one App of the test process (offscreen unless a platform or a display is
// given), installs the error message reporter and the FakeUiServices below,
// and before every test:
//   - resets the fake services, with a fresh empty temporary folder as the
//     application's folder (the settings folder) and its "Documents" inside;
//   - points the settings store at that folder with an empty table
//     (config::initconfig("vorlap2", settingsFolder())).
// After every test, objects deleted with deleteLater() are deleted.

#include <ostream>

#include <QString>
#include <QStringList>

#include "tests/support/FakeUiServices.h"

// Readable test failures for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *os << (i ? ", \"" : "\"") << texts[i].toStdString() << '"';
    *os << '}';
}

namespace kestrane::test {

// The services double in force for the running test.
FakeUiServices& fakeServices();

// The running test's settings folder; removed when the test ends.
QString settingsFolder();

// The settings file of the running test: settingsFolder() + "/vorlap2.ini".
QString settingsFile();

} // namespace kestrane::test
