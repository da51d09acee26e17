/*
 * Builds CaptureRows from short brace lists for the tests, and gives GoogleTest PrintTo overloads
 * that sit in the global namespace, where the Qt string types live, since it finds them by
 * argument-dependent lookup.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>

#include "capture/logic/CaptureRows.h"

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

// One capture row by its cells; the item is the row's index.
struct Capture {
    QString camera, reader, tod, comment;
};

inline CaptureRows captureRows(std::initializer_list<Capture> captures) {
    CaptureRows rows;
    for (const Capture& c : captures) {
        // The index appendEmpty returns is the row the five setCell calls fill, so it has to come
        // first; three captures get the items 0, 1 and 2.
        const int r = rows.appendEmpty();
        rows.setCell(r, CaptureRows::kItem, QString::number(r));
        rows.setCell(r, CaptureRows::kCamera, c.camera);
        rows.setCell(r, CaptureRows::kReader, c.reader);
        rows.setCell(r, CaptureRows::kTimeOfDay, c.tod);
        rows.setCell(r, CaptureRows::kComment, c.comment);
    }
    return rows;
}

} // namespace kestrane::test
